#!/usr/bin/env bash
# Builds the benchmark and runs it under Wine; prints one table of ratios measured side by side and
# writes it to build/bench/results.csv. The first run makes its fixture folders (100,000 files).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
bash tools/install-deps.sh
cmake --preset win64 >/dev/null
cmake --build --preset win64 --target zefirolo_bench
mkdir -p build/bench
# The prefix is made by the first session; the big fixture folders are then made from the host side.
tools/wine-session.sh true
python3 tools/make-bench-folders.py build/wine-prefix/drive_c/users/$(whoami)/Temp
tools/wine-session.sh /usr/lib/wine/wine64 build/win64/bench/zefirolo_bench.exe 'Z:'"$(echo "$root/build/bench/results.csv" | tr / '\\')"
