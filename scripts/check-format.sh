#!/usr/bin/env bash
# Fails when a tracked C++ source is not formatted as .clang-format says.
set -euo pipefail
cd "$(dirname "$0")/.."
git ls-files -z -- '*.cpp' '*.h' |
  grep -zE '^(engine|crs|cli|controls|shell|tests|bench|fuzz)/' |
  xargs -0 clang-format --dry-run -Werror
