#!/usr/bin/env bash
# make install and make package: the tree each installs (the game's files only, never what
# playing left beside them), and the installed quorl playing the installed demo game; the web
# page's copy of a game's files. Usage: install_test.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$1
source=$2
work=$(mktemp -d)
demo="$build/games/demo"
# A saved game and a printer copy, as playing the built demo leaves them.
left=()
for f in 'DEMO.$AV' DEMO.PRN; do
  if [ ! -e "$demo/$f" ]; then
    echo "a player's own" >"$demo/$f"
    left+=("$demo/$f")
  fi
done
cleanup() {
  rm -rf "$work"
  [ ${#left[@]} -eq 0 ] || rm -f "${left[@]}"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# The files of an installation under ROOT with PREFIX.
check_tree() {
  local root=$1 prefix=$2 f
  for f in bin/quorl bin/quorl-build bin/quorl-dump share/man/man6/quorl.6 \
           share/man/man1/quorl-build.1 share/man/man1/quorl-dump.1 \
           share/quorl/demo/DEMO.DA1 share/quorl/demo/DEMO.DA2 share/quorl/demo/DEMO.DA3 \
           share/quorl/demo/DEMO.DA4 share/quorl/demo/DEMO.DA5 'share/quorl/demo/DEMO.D$$'; do
    [ -f "$root$prefix/$f" ] || fail "$root$prefix/$f is not installed"
  done
  [ -x "$root$prefix/bin/quorl" ] || fail "quorl is not executable"
  [ ! -e "$root$prefix/share/quorl/demo/.built" ] || fail "the build's stamp is installed"
  for f in 'DEMO.$AV' DEMO.PRN; do
    [ ! -e "$root$prefix/share/quorl/demo/$f" ] || fail "the player's $f is installed"
  done
}

# The installed quorl plays the installed demo to its end: the introduction's pause, no
# instructions, QUIT confirmed.
play_demo() {
  local root=$1 prefix=$2 out
  out=$(printf '\nn\nquit\ny\n' |
        "$root$prefix/bin/quorl" --plain "$root$prefix/share/quorl/demo/DEMO") ||
    fail "the installed quorl ended with $?"
  grep -q "You stand on a slippery stone jetty." <<<"$out" || fail "no start room in: $out"
  grep -q "Your score is" <<<"$out" || fail "no score report in: $out"
  "$root$prefix/bin/quorl-dump" "$root$prefix/share/quorl/demo/DEMO" >"$work/demo.toml" ||
    fail "the installed quorl-dump failed"
  "$root$prefix/bin/quorl-build" "$work/demo.toml" "$work/rebuilt" ||
    fail "the installed quorl-build failed"
  cmp -s "$work/rebuilt/DEMO.DA2" "$root$prefix/share/quorl/demo/DEMO.DA2" ||
    fail "the demo does not round-trip"
  rm -rf "$work/demo.toml" "$work/rebuilt"
}

# make install: PREFIX and DESTDIR.
DESTDIR="$work/staged" cmake --install "$build" --prefix /opt/quorl >/dev/null
check_tree "$work/staged" /opt/quorl
play_demo "$work/staged" /opt/quorl

# make package: a Debian package that installs under /usr.
cpack -G DEB -B "$work/package" --config "$build/CPackConfig.cmake" >/dev/null
deb=$(ls "$work"/package/quorl_*.deb) || fail "no package was made"
[ "$(dpkg-deb -f "$deb" Package)" = quorl ] || fail "the package is not named quorl"
dpkg-deb -f "$deb" Depends | grep -q libncursesw6 || fail "the package does not need ncurses"
dpkg-deb -x "$deb" "$work/root"
check_tree "$work/root" /usr
play_demo "$work/root" /usr
# The web page's copy of a game: its files only.
mkdir "$work/game"
for f in G.DA1 G.DA2 G.DA3 G.DA4 G.DA5 'G.D$$' G.TTL g.ins 'G.$AV' G.PRN G.TXT; do
  echo "$f" >"$work/game/$f"
done
cmake -DFROM="$work/game" -DTO="$work/page" -P "$source/cmake/copy_game_files.cmake"
copied=$(cd "$work/page" && ls | LC_ALL=C sort | tr '\n' ' ')
[ "$copied" = 'G.D$$ G.DA1 G.DA2 G.DA3 G.DA4 G.DA5 G.TTL g.ins ' ] ||
  fail "the page's copy of a game holds: $copied"
echo "install and package: ok"
