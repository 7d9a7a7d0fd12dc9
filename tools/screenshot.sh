#!/usr/bin/env bash
# Makes docs/zefirolo.png and docs/zefirolo-150.png, the window as a user sees it at 100 % and at
# 150 % scale: the real program under Wine, started in a folder of example files, with a file selected
# by the keyboard; docs/save-types.png, the Save As dialog with its file types, and docs/saved-sizes.png,
# that file's icon saved in full colour at every size; docs/icon-menu.png, the icon's menu open. Run again whenever the look changes.
#   bash tools/screenshot.sh
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
bash tools/install-deps.sh
cmake --preset win64 >/dev/null
cmake --build --preset win64 --target Zefirolo ui_probe
mkdir -p docs
for shot in "zefirolo.png 96" "zefirolo-150.png 144"; do
  set -- $shot
  tools/wine-session.sh /usr/bin/python3 tools/screenshot.py build/win64/Zefirolo.exe \
    build/win64/tests/e2e/ui_probe.exe "docs/$1" "$2"
done
tools/wine-session.sh /usr/bin/python3 tools/screenshot.py build/win64/Zefirolo.exe \
  build/win64/tests/e2e/ui_probe.exe docs/save-types.png 96 --save docs/saved-sizes.png
tools/wine-session.sh /usr/bin/python3 tools/screenshot.py build/win64/Zefirolo.exe \
  build/win64/tests/e2e/ui_probe.exe docs/icon-menu.png 96 --menu
