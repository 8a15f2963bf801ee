#!/usr/bin/env bash
# Runs a Windows program under Wine as if it were a native one: standard
# streams passed through, its exit status returned. CMake's emulator for the
# Windows build. Usage: wine-run.sh PROGRAM.exe [ARGUMENT]...
set -euo pipefail
# shellcheck source=wine-env.sh
source "$(dirname "$0")/wine-env.sh"
exec "$WINE64" "$@"
