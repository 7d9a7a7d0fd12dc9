#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it under Wine (on Linux) in the folder given,
# or the current one. The window shows on the current display, or on a virtual one if there is none.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
folder=$(pwd)
[ $# -ge 1 ] && folder=$(cd "$1" && pwd)
cd "$root"

bash tools/install-deps.sh
cmake --preset win64 >/dev/null
cmake --build --preset win64 --target Zefirolo

cd "$folder"
if [ -n "${DISPLAY:-}" ]; then
  ZEFIROLO_KEEP_DISPLAY=1 "$root/tools/wine-session.sh" /usr/lib/wine/wine64 "$root/build/win64/Zefirolo.exe"
else
  echo "No display: starting the program on a virtual one (screenshot with 'import -window root')." >&2
  "$root/tools/wine-session.sh" /usr/lib/wine/wine64 "$root/build/win64/Zefirolo.exe"
fi
