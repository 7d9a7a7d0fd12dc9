#!/usr/bin/env bash
# Builds the benchmark and runs it under Wine: one table of ratios measured side by side in one run,
# also written to build/bench/results.csv and drawn in build/bench/results.png.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
bash tools/install-deps.sh
for preset in win32 win64 win64-release; do
  cmake --preset "$preset" >/dev/null
done
cmake --build --preset win32 --target Zefirolo
cmake --build --preset win64 --target zefirolo_bench
# What is started from outside (the start-up, the first click) is the program as it is released: the
# release's flags (size-optimised, unused sections dropped, stripped), built for 64 bits so that it
# runs here unemulated; the plain Win32 baseline alike.
cmake --build --preset win64-release --target Zefirolo plain_window
mkdir -p build/bench
# The prefix is made by the first session; the big fixture folders are then made from the host side,
# where that takes seconds instead of minutes.
tools/wine-session.sh true
python3 tools/make-bench-folders.py "build/wine-prefix/drive_c/users/$(whoami)/Temp"
to_wine() { echo "Z:$1" | tr / '\\'; }
tools/wine-session.sh /usr/lib/wine/wine64 build/win64/bench/zefirolo_bench.exe \
  "$(to_wine "$root/build/bench/results.csv")" "$(to_wine "$root/build/win32/Zefirolo.exe")" \
  "$(to_wine "$root/build/win64-release/Zefirolo.exe")" "$(to_wine "$root/build/win64-release/bench/plain_window.exe")"
/usr/bin/python3 tools/bench-chart.py build/bench/results.csv build/bench/results.png
echo "table: build/bench/results.csv, chart: build/bench/results.png"
