#!/usr/bin/env bash
# The Makefile's helpers: a build folder configured for another checkout is configured
# afresh, and copying a game takes its own files only. Usage: build_scripts_test.sh SOURCE_DIR
set -euo pipefail
source_dir=$(cd "$1" && pwd -P)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# A cache of this checkout stays; one of another folder goes, with CMake's own folder.
cache_of() {
  mkdir -p "$work/$1/CMakeFiles"
  printf 'CMAKE_CACHEFILE_DIR:INTERNAL=%s\nCMAKE_HOME_DIRECTORY:INTERNAL=%s\n' \
    "$work/$1" "$2" >"$work/$1/CMakeCache.txt"
}
cache_of here "$source_dir"
bash "$source_dir/scripts/fresh-build-dir.sh" "$work/here" >/dev/null
[ -f "$work/here/CMakeCache.txt" ] || fail "the cache of this checkout was removed"
cache_of copied /nowhere/quorl
bash "$source_dir/scripts/fresh-build-dir.sh" "$work/copied" >/dev/null
[ ! -e "$work/copied/CMakeCache.txt" ] || fail "the cache of another checkout stayed"
[ ! -e "$work/copied/CMakeFiles" ] || fail "CMake's folder of another checkout stayed"
bash "$source_dir/scripts/fresh-build-dir.sh" "$work/never-built" || fail "no build folder"

# A game folder that was played in: its saved games and printer copy stay behind.
mkdir "$work/game"
for f in DEMO.DA1 DEMO.DA2 DEMO.DA3 DEMO.DA4 DEMO.DA5 'DEMO.D$$' DEMO.TTL demo.ins \
         'DEMO.$AV' 'MINE.$AV' DEMO.PRN .built; do
  echo "$f" >"$work/game/$f"
done
bash "$source_dir/scripts/copy-game-files.sh" "$work/game" "$work/copy"
copied=$(cd "$work/copy" && ls -A | LC_ALL=C sort | tr '\n' ' ')
[ "$copied" = 'DEMO.D$$ DEMO.DA1 DEMO.DA2 DEMO.DA3 DEMO.DA4 DEMO.DA5 DEMO.TTL demo.ins ' ] ||
  fail "copied: $copied"
if bash "$source_dir/scripts/copy-game-files.sh" "$work/copied" "$work/none" 2>/dev/null; then
  fail "a folder without a game was copied"
fi
echo "ok"
