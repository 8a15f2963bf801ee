#!/usr/bin/env bash
# Cross-builds the engine, corvamap-cli.exe and their tests for 64-bit
# Windows with MinGW-w64, runs the tests under Wine, then the command
# line's table under Wine against the Linux build and the golden grids,
# and makes the ZIP download. Needs the release build's texts of the
# built-in coordinate systems (made here when missing).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
echo "== windows build (MinGW-w64, tests under Wine) =="
[[ -f build/release/CMakeCache.txt ]] || cmake --preset release >/dev/null
cmake --build build/release -j "$(nproc)" --target corvamap_crs_builtin corvamap-cli
cmake --preset windows >/dev/null
cmake --build --preset windows -j "$(nproc)"
ctest --preset windows -j "$(nproc)"
echo "== corvamap-cli.exe under Wine =="
bash tests/windows/cli_under_wine.sh build/windows/cli/corvamap-cli.exe \
  build/release/cli/corvamap-cli examples tests/data/golden \
  build/windows/tests/windows/hold_open.exe
echo "== the Windows download =="
(cd build/windows && cpack >/dev/null)
zip=build/windows/corvamap-cli-$(sed -n 's/^project(Corvamap VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)-windows-x86_64.zip
unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
(cd "$unpacked" && cmake -E tar xf "$OLDPWD/$zip")
bash scripts/wine-run.sh "$unpacked"/corvamap-cli-*/corvamap-cli.exe --version
ls "$unpacked"/corvamap-cli-*/
