#!/usr/bin/env bash
# Runs clang-tidy (.clang-tidy) on the engine, the coordinate systems and
# the command line, with the compile commands of the release build; any
# finding fails the script.
set -euo pipefail
cd "$(dirname "$0")/.."
database=build/release
[[ -f "$database/compile_commands.json" ]] || cmake --preset release >/dev/null

# The GCC build passes GCC-only warning flags that clang does not know. The
# counts of warnings hidden in system headers are left out.
# Windows' sources are not in the Linux build's compile commands.
git ls-files -z -- 'engine/*.cpp' 'crs/*.cpp' 'cli/*.cpp' ':(exclude)*/windows/*' |
  xargs -0 -n 1 -P "$(nproc)" clang-tidy -p "$database" --quiet --warnings-as-errors='*' \
    --extra-arg=-Wno-unknown-warning-option 2>&1 |
  sed '/^[0-9]* warnings\? \(and [0-9]* errors\? \)\?generated\.$/d'
