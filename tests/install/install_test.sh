#!/usr/bin/env bash
# Installs the game into a new prefix and plays the installed copy headless from another folder:
# it must find its assets from there and keep its save in the user's data folder, whichever of
# XDG_DATA_HOME and HOME names it (the game writes its save every 300 frames).
#   install_test.sh BUILD_DIR APP_ID ICON_SIZE...
set -euo pipefail
build="$1" id="$2"
shift 2
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null

fail() {
  echo "install test: $*" >&2
  exit 1
}
for f in bin/delve share/delve/assets/catalogue.txt share/delve/assets/app_icon.png \
  "share/applications/$id.desktop" "share/metainfo/$id.metainfo.xml"; do
  [ -s "$prefix/$f" ] || fail "$f is not installed"
done
[ -x "$prefix/bin/delve" ] || fail "bin/delve cannot run"
[ ! -e "$prefix/share/delve/assets/.stamp" ] || fail "the build's stamp was installed"
grep -qx "Icon=$id" "$prefix/share/applications/$id.desktop" || fail "the .desktop file names another icon"
# Each icon is a PNG of the size of its folder (the width and height of its header).
for size in "$@"; do
  icon="$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png"
  [ -s "$icon" ] || fail "no ${size}x${size} icon"
  read -r -a header < <(od -An -tu1 -j16 -N8 "$icon")
  width=$(((header[2] << 8) + header[3])) height=$(((header[6] << 8) + header[7]))
  [ "$width" -eq "$size" ] && [ "$height" -eq "$size" ] || fail "the ${size}x${size} icon is ${width}x${height}"
done

# The installed game, started from an unrelated folder, with the user's data folder named each way.
mkdir -p "$work/elsewhere"
play() {
  (cd "$work/elsewhere" && env -u XDG_DATA_HOME "$@" SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
    "$prefix/bin/delve" --headless --frames 320 --seed 3)
}
play XDG_DATA_HOME="$work/data" HOME="$work/nohome" || fail "the installed game failed (XDG_DATA_HOME)"
[ -s "$work/data/delve/default1.ini" ] || fail "no save in \$XDG_DATA_HOME/delve"
play HOME="$work/home" || fail "the installed game failed (HOME)"
[ -s "$work/home/.local/share/delve/default1.ini" ] || fail "no save in ~/.local/share/delve"
[ -z "$(ls -A "$work/elsewhere")" ] || fail "the game wrote into the working folder: $(ls -A "$work/elsewhere")"
[ ! -e "$work/nohome" ] || fail "the game wrote under HOME although XDG_DATA_HOME was set"
echo "install test: installed into a prefix, played from another folder, saved in the user's data folder"
