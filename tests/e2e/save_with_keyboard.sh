#!/usr/bin/env bash
# The real program under Wine, driven with real keys only: Tab into the file list, Down selects its
# first file, Alt+S opens the Save As dialog, a typed name and Enter save the icon. The .ico must then
# be on disk and read back by Pillow, a reader that shares no code with Windows.
#   save_with_keyboard.sh ZEFIROLO_EXE WINDOW_PROBE_EXE
set -euo pipefail
exe=$1 probe=$2
wine=${ZEFIROLO_WINE:-/usr/lib/wine/wine64}
caption='      Zefirolo e cattura icona'
folder=$(mktemp -d)
program=
trap '[ -n "$program" ] && kill $program 2>/dev/null; rm -rf "$folder"' EXIT
printf 'una lettera\n' >"$folder/lettera.txt"

cd "$folder"
"$wine" "$exe" &
program=$!
"$wine" "$probe" wait "$caption" >/dev/null || { echo "the window did not appear"; exit 1; }
desktop=$(xdotool search --name 'Wine desktop' | head -n1)
xdotool windowfocus --sync "$desktop" 2>/dev/null || true
sleep 0.5

# Focus starts in the folder list: two Tabs reach the file list.
xdotool key --delay 150 Tab Tab Down
sleep 0.5
xdotool key alt+s
"$wine" "$probe" wait 'Save As' >/dev/null || { echo "the Save As dialog did not open"; exit 1; }
sleep 0.5
# The proposed name is selected: typing replaces it. The folder is typed too: the dialog opens where
# the platform chooses (the folder last used, where there is one).
xdotool key ctrl+a
xdotool type --delay 30 "Z:$(echo "$folder" | tr / '\\')\\nuova"
xdotool key Return
for _ in $(seq 100); do [ -s "$folder/nuova.ico" ] && break; sleep 0.1; done
[ -s "$folder/nuova.ico" ] || { echo "no nuova.ico was written"; ls -la "$folder"; exit 1; }

/usr/bin/python3 - "$folder/nuova.ico" <<'PY'
import sys
from PIL import Image
with open(sys.argv[1], "rb") as f:
    data = f.read()
assert len(data) == 766, f"{len(data)} bytes"
image = Image.open(sys.argv[1])
assert image.format == "ICO", image.format
assert image.size == (32, 32), image.size
rgba = image.convert("RGBA")
alphas = [a for (_, _, _, a) in rgba.getdata()]
opaque = sum(1 for a in alphas if a == 255)
assert 0 < opaque < 1024, f"{opaque} opaque pixels: the mask was lost"
print(f"nuova.ico: 32 x 32, {opaque} opaque pixels")
PY

xdotool key alt+F4
for _ in $(seq 100); do kill -0 $program 2>/dev/null || break; sleep 0.1; done
wait $program && code=0 || code=$?
program=
[ "$code" -eq 0 ] || { echo "exit code $code"; exit 1; }
