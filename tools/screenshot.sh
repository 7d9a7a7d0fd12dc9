#!/usr/bin/env bash
# Makes docs/zefirolo.png, the window as a user sees it: the real program under Wine, started in a
# folder of example files, with a file selected by the keyboard. Run again whenever the look changes.
#   bash tools/screenshot.sh
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
bash tools/install-deps.sh
cmake --preset win64 >/dev/null
cmake --build --preset win64 --target Zefirolo ui_probe
mkdir -p docs
tools/wine-session.sh /usr/bin/python3 tools/screenshot.py build/win64/Zefirolo.exe \
  build/win64/tests/e2e/ui_probe.exe docs/zefirolo.png
