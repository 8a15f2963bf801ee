#!/usr/bin/env bash
# Installs what building the command line needs (CMake, g++, PROJ), builds
# it alone (the cli preset: no Qt, no GoogleTest) and converts the bundled
# example image; prints where the grid and the program went.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/apt-install-missing.sh cmake g++ libproj-dev
cmake --preset cli >/dev/null
cmake --build --preset cli -j "$(nproc)"
mkdir -p out
cp examples/dem-real.doc examples/dem-real.img out/
build/cli/cli/corvamap-cli out/dem-real.img
echo "Converted examples/dem-real.img into $(pwd)/out/dem-real.grd"
echo "The program is $(pwd)/build/cli/cli/corvamap-cli;"
echo "cmake --install build/cli --prefix ~/.local puts it in ~/.local/bin."
