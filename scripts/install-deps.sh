#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when missing.
set -euo pipefail
cd "$(dirname "$0")/.."
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"

bash scripts/apt-install-missing.sh cmake g++ clang clang-format clang-tidy libclang-rt-14-dev \
  libgtest-dev qt6-base-dev xvfb xauth locales libproj-dev proj-bin gdal-bin python3-gdal parallel \
  openbox imagemagick googletest

# The Windows build: MinGW-w64's posix-thread compilers, and Wine's 64-bit
# loader to run its programs and tests.
bash scripts/apt-install-missing.sh g++-mingw-w64-x86-64-posix wine64

# A locale with a decimal comma, for the tests of the locale's separator.
if ! locale -a 2>/dev/null | grep -qi '^de_DE.utf-\?8$'; then
  $sudo localedef -i de_DE -f UTF-8 de_DE.UTF-8 || echo "note: no de_DE.UTF-8 locale; its tests are skipped"
fi
