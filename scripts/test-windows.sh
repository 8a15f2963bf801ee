#!/usr/bin/env bash
# Cross-builds the Windows pieces with MinGW-w64 and runs their tests under
# Wine. The engine does not build for Windows yet: the whole `windows`
# presets replace the `windows-pieces` ones once it does.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
echo "== windows build (MinGW-w64, tests under Wine) =="
cmake --preset windows >/dev/null
cmake --build --preset windows-pieces -j "$(nproc)"
ctest --preset windows-pieces
