#!/usr/bin/env bash
# Every path that docs/architecture.md and CONTRIBUTING.md name in backquotes exists: the map stays
# true when files move. Usage: architecture_test.sh SOURCE_DIR
set -euo pipefail
cd "$1"
missing=0
for page in docs/architecture.md CONTRIBUTING.md; do
  # Backquoted words that look like paths of the tree: a folder and a file, or a folder with a slash.
  while read -r path; do
    if [ ! -e "$path" ]; then
      echo "$page names $path, which is not there" >&2
      missing=1
    fi
  done < <(grep -o '`[^` ]*/[^` ]*`' "$page" | tr -d '`' | grep -E '^(src|tests|tools|bench|assets|docs|scripts|cmake|dist)/' | sort -u)
done
exit $missing
