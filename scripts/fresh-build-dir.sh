#!/usr/bin/env bash
# Makes a build folder fit for configuring from this checkout: a folder configured for
# another source folder (a checkout copied or moved with its build folders) loses its cache,
# which CMake would refuse, and is configured afresh. Usage: fresh-build-dir.sh DIR
set -euo pipefail
dir=$1
cache="$dir/CMakeCache.txt"
[ -f "$cache" ] || exit 0
here=$(cd "$(dirname "$0")/.." && pwd -P)
configured=$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$cache")
if [ -n "$configured" ] && [ "$(cd "$configured" 2>/dev/null && pwd -P)" = "$here" ]; then
  exit 0
fi
echo "$dir was configured for ${configured:-another source folder}: configuring it afresh"
rm -rf "$cache" "$dir/CMakeFiles"
