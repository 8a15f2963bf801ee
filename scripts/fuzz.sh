#!/usr/bin/env bash
# Builds the libFuzzer targets (the `fuzz` preset) and runs each on a copy
# of its seed corpus for FUZZ_SECONDS (60) seconds. A crash leaves its input
# in build/fuzz/findings/ and fails the script.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${FUZZ_SECONDS:-60}"

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$(nproc)"

findings=build/fuzz/findings
mkdir -p "$findings"
corpora="$(mktemp -d)"
trap 'rm -rf "$corpora"' EXIT
for target in build/fuzz/fuzz/fuzz_*; do
  name="${target##*/fuzz_}"
  mkdir "$corpora/$name"
  echo "== fuzz $name for ${seconds}s =="
  "$target" -max_total_time="$seconds" -artifact_prefix="$findings/$name-" \
    "$corpora/$name" "fuzz/corpus/$name"
done
