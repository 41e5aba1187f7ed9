#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when they are missing.
set -euo pipefail

# clang and libclang-rt-14-dev (libFuzzer and the sanitizers' runtime) build the second
# compiler's build and the fuzz targets; llvm-14 symbolizes their reports.
packages=(cmake g++ make pkg-config libgtest-dev libtomlplusplus-dev libncurses-dev
          tmux python3 python3-pyte python3-pexpect clang libclang-rt-14-dev llvm-14
          libbenchmark-dev frotz inform6-compiler inform6-library graphviz)
# The web page (make web) and its tests in headless Chromium; the page's font.
web_packages=(emscripten chromium chromium-driver python3-selenium fonts-dejavu-core)

# The names of the packages of a list that are not installed.
missing_of() {
  local p
  for p in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
      echo "$p"
    fi
  done
}
mapfile -t missing < <(missing_of "${packages[@]}")
mapfile -t missing_web < <(missing_of "${web_packages[@]}")

[ ${#missing[@]} -eq 0 ] && [ ${#missing_web[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  echo "Installing: ${missing[*]} ${missing_web[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  [ ${#missing[@]} -eq 0 ] || apt-get install -y -qq "${missing[@]}" >/dev/null
  # Without the recommended packages: Chromium's would bring a desktop's worth.
  [ ${#missing_web[@]} -eq 0 ] ||
    apt-get install -y -qq --no-install-recommends "${missing_web[@]}" >/dev/null
else
  echo "Missing packages. Run:"
  echo "  sudo apt-get install -y ${missing[*]} ${missing_web[*]}"
  exit 1
fi
