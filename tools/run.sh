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
  # A screenshot of the virtual display is taken with ImageMagick's import, which the message names.
  if ! command -v import >/dev/null; then
    echo "installing: imagemagick"
    DEBIAN_FRONTEND=noninteractive apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq imagemagick >/dev/null
  fi
  # The session starts the virtual display; once it is up, it says which one it is.
  "$root/tools/wine-session.sh" bash -c 'echo "No display: the program runs on the virtual display $DISPLAY." \
    "A screenshot of it, from another shell: DISPLAY=$DISPLAY import -window root zefirolo.png" >&2
    exec "$@"' run /usr/lib/wine/wine64 "$root/build/win64/Zefirolo.exe"
fi
