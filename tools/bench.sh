#!/usr/bin/env bash
# Builds the benchmark and runs it under Wine: one table of ratios measured side by side in one run,
# also written to build/bench/results.csv and drawn in build/bench/results.png.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
bash tools/install-deps.sh
for preset in win32 win64; do
  cmake --preset "$preset" >/dev/null
done
cmake --build --preset win32 --target Zefirolo
cmake --build --preset win64 --target zefirolo_bench
mkdir -p build/bench
# The start-up is timed on stripped copies: the program as its package releases it, and the baseline
# alike. With their debug sections the program's image is 9.3 MB against the baseline's 1.1 MB, a
# difference in loading that the released exe does not have.
mkdir -p build/win64/bench/stripped
for exe in build/win64/Zefirolo.exe build/win64/bench/plain_window.exe; do
  x86_64-w64-mingw32-strip -o "build/win64/bench/stripped/$(basename "$exe")" "$exe"
done
# The prefix is made by the first session; the big fixture folders are then made from the host side,
# where that takes seconds instead of minutes.
tools/wine-session.sh true
python3 tools/make-bench-folders.py "build/wine-prefix/drive_c/users/$(whoami)/Temp"
to_wine() { echo "Z:$1" | tr / '\\'; }
tools/wine-session.sh /usr/lib/wine/wine64 build/win64/bench/zefirolo_bench.exe \
  "$(to_wine "$root/build/bench/results.csv")" "$(to_wine "$root/build/win32/Zefirolo.exe")"
/usr/bin/python3 tools/bench-chart.py build/bench/results.csv build/bench/results.png
echo "table: build/bench/results.csv, chart: build/bench/results.png"
