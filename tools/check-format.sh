#!/bin/sh
# Fails when a C++ file under src, tests, fuzz, bench or tools does not follow
# the tree's .clang-format, and lists those files. Run from the source tree;
# $1 is the clang-format to use (default: the one on PATH).
formatter=${1:-clang-format}
if ! command -v "$formatter" >/dev/null 2>&1; then
  echo "clang-format is not installed; tools/ensure-deps.sh installs it"
  exit 1
fi
bad=""
for file in $(find src tests fuzz bench tools -type f \( -name '*.cpp' -o -name '*.h' \) | sort); do
  "$formatter" --dry-run -Werror "$file" >/dev/null 2>&1 || bad="$bad $file"
done
[ -z "$bad" ] && exit 0
echo "Not formatted by .clang-format (clang-format -i formats them):"
for file in $bad; do echo "  $file"; done
exit 1
