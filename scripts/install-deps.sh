#!/usr/bin/env bash
# Installs the Debian packages a task needs, when they are missing, without asking anything.
# Usage: install-deps.sh [play|test|web|bench]... (test when none is named)
#   play   building and playing (make play, make install, make package)
#   test   make test: play's, the tests' and the web page's packages
#   web    make web: play's and the web page's
#   bench  make bench: play's and the benchmarks'
# The npm packages of the web page's tests (test) and of its benchmark (bench) go into the
# repository's build-npm/, at the versions pinned here.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
npm_test_packages=(axe-core@4.10.2)
npm_bench_packages=(lighthouse@12.2.3)

play_packages=(cmake g++ make pkg-config libtomlplusplus-dev libncurses-dev)
# clang and libclang-rt-14-dev (libFuzzer and the sanitizers' runtime) build the second
# compiler's build and the fuzz targets; llvm-14 symbolizes their reports.
test_packages=(libgtest-dev tmux python3 python3-pyte python3-pexpect graphviz groff-base
               man-db dpkg clang libclang-rt-14-dev llvm-14)
# The web page (make web) and its tests in headless Chromium (its modules in Node, npm for
# the tests' and the benchmark's own packages); the
# page's font and the tools that cut it to the glyphs the page draws.
web_packages=(emscripten nodejs chromium chromium-driver python3-selenium fonts-dejavu-core
              python3-fonttools python3-brotli)
bench_packages=(libbenchmark-dev frotz inform6-compiler inform6-library)

tasks=("$@")
[ ${#tasks[@]} -gt 0 ] || tasks=(test)
wanted=("${play_packages[@]}")
web=()
npm_wanted=()
for task in "${tasks[@]}"; do
  case "$task" in
    play) ;;
    test) wanted+=("${test_packages[@]}" "${bench_packages[@]}"); web=("${web_packages[@]}")
          npm_wanted+=("${npm_test_packages[@]}") ;;
    web) web=("${web_packages[@]}") ;;
    bench) wanted+=("${bench_packages[@]}"); npm_wanted+=("${npm_bench_packages[@]}") ;;
    *) echo "install-deps.sh: no task '$task' (play, test, web or bench)" >&2; exit 2 ;;
  esac
done

# The names of the packages of a list that are not installed.
missing_of() {
  local p
  for p in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
      echo "$p"
    fi
  done
}
# npm: Debian's, unless a Node.js of its own brought one.
[ ${#npm_wanted[@]} -eq 0 ] || command -v npm >/dev/null || wanted+=(npm)
mapfile -t missing < <(missing_of "${wanted[@]}")
mapfile -t missing_web < <(missing_of "${web[@]}")

# The npm packages, each at its version, in build-npm/ (npm comes with the web's packages).
install_npm() {
  local p name version have
  for p in "${npm_wanted[@]}"; do
    name=${p%@*}
    version=${p##*@}
    have=$(node -p "require('$root/build-npm/node_modules/$name/package.json').version" \
           2>/dev/null || true)
    if [ "$have" != "$version" ]; then
      echo "Installing from npm: $p"
      npm install --prefix "$root/build-npm" --no-audit --no-fund --save-exact "$p" >/dev/null
    fi
  done
}

if [ ${#missing[@]} -eq 0 ] && [ ${#missing_web[@]} -eq 0 ]; then
  install_npm
  exit 0
fi

if [ "$(id -u)" -eq 0 ]; then
  echo "Installing: ${missing[*]} ${missing_web[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  [ ${#missing[@]} -eq 0 ] || apt-get install -y -qq "${missing[@]}" >/dev/null
  # Without the recommended packages: Chromium's would bring a desktop's worth.
  [ ${#missing_web[@]} -eq 0 ] ||
    apt-get install -y -qq --no-install-recommends "${missing_web[@]}" >/dev/null
  install_npm
else
  echo "Missing packages. Run:"
  echo "  sudo apt-get install -y ${missing[*]} ${missing_web[*]}"
  exit 1
fi
