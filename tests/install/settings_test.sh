#!/usr/bin/env bash
# The build refuses, when it is configured, a setting that would end the C++ string literal it is
# pasted into or change what it holds; an ordinary address passes that check.
set -euo pipefail
source_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for bad in 'https://example.org/a"b' 'https://example.org/a\b' "$(printf 'https://example.org/a\tb')"; do
  if cmake -S "$source_dir" -B "$work/bad" -G Ninja -DDELVE_BUILD_TESTS=OFF -DDELVE_BUILD_BENCH=OFF \
    "-DDELVE_STORE_PAGE_URL=$bad" >"$work/out.txt" 2>&1; then
    echo "accepted the setting: $bad" >&2
    exit 1
  fi
  grep -q "DELVE_STORE_PAGE_URL may hold no quote, backslash or control character" "$work/out.txt" || {
    cat "$work/out.txt" >&2
    exit 1
  }
  rm -rf "$work/bad"
done
