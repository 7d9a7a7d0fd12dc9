#!/usr/bin/env bash
# Installs what is missing, builds both Windows targets and the host build, and runs every test:
# the host tests natively (with the sanitizers), the Windows tests under Wine on a display of their own.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

bash tools/install-deps.sh

for preset in native win32 win64; do
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset"
done
# The release packages: a zip with the exe and its read-me for each Windows target.
for preset in win32 win64; do
  cmake --build --preset "$preset" --target package
done

ctest --preset native
# A short bounded fuzz run of the icon file reader and encoder; tools/fuzz.sh SECONDS runs longer.
bash tools/fuzz.sh 60
# The fault table first, with its output shown: it prints its rows (case, expected, seen) as it runs.
# Then everything else, one test at a time: several tests use the one desktop, its focus and real input.
tools/wine-session.sh bash -c 'set -o pipefail; ctest --preset win64 -R "^Faults\." --verbose | grep -v "wine: Read access denied"'
tools/wine-session.sh ctest --preset win64 -E '^Faults\.' "$@"
