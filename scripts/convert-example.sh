#!/usr/bin/env bash
# Installs what is missing, builds corvamap-cli and converts the bundled
# example image; prints where the grid went.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target corvamap-cli
mkdir -p out
cp examples/dem-real.doc examples/dem-real.img out/
build/release/cli/corvamap-cli out/dem-real.img
echo "Converted examples/dem-real.img into $(pwd)/out/dem-real.grd"
