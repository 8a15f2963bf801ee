#!/usr/bin/env bash
# Installs what a fresh Debian 12 machine lacks, checks the formatting, then
# builds and tests Corvamap four times: a release build (whose compile
# commands clang-tidy then reads), a build with AddressSanitizer and
# UndefinedBehaviorSanitizer, the engine and command line with
# ThreadSanitizer, and the window's conversions on a worker thread with
# ThreadSanitizer; then the command line for Windows under Wine.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh

echo "== clang-format =="
bash scripts/check-format.sh

for preset in release asan tsan tsan-qt; do
  echo "== $preset build =="
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$(nproc)"
  ctest --preset "$preset"
  if [ "$preset" = release ]; then
    echo "== clang-tidy =="
    bash scripts/check-tidy.sh
  fi
done

bash scripts/test-windows.sh
