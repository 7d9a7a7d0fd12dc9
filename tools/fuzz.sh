#!/usr/bin/env bash
# Builds the fuzz targets with clang's libFuzzer and the sanitizers and runs it for the seconds given
# (default 60) each: the icon file reader and encoder, and the reader of stored icons (modules and icon
# files). Findings are written to build/fuzz/findings/; the corpus grows in build/fuzz/corpus/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
seconds=${1:-60}
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz
mkdir -p build/fuzz/corpus build/fuzz/stored-corpus build/fuzz/findings
build/fuzz/tests/fuzz/ico_fuzz -max_total_time="$seconds" -print_final_stats=1 \
  -artifact_prefix=build/fuzz/findings/ build/fuzz/corpus build/fuzz/tests/fuzz/seeds 2>&1 | tail -n 12
build/fuzz/tests/fuzz/stored_icon_fuzz -max_total_time="$seconds" -print_final_stats=1 \
  -artifact_prefix=build/fuzz/findings/ build/fuzz/stored-corpus build/fuzz/tests/fuzz/module-seeds 2>&1 | tail -n 12
