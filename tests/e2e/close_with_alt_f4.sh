#!/usr/bin/env bash
# The real program under Wine: started in a folder of its own, its window found from outside by its
# caption, closed with Alt+F4 typed on the display as real keys; it must end with exit code 0.
#   close_with_alt_f4.sh ZEFIROLO_EXE WINDOW_PROBE_EXE
set -euo pipefail
exe=$1 probe=$2
wine=${ZEFIROLO_WINE:-/usr/lib/wine/wine64}
caption='      Zefirolo e cattura icona'
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
touch "$folder/a.txt"

cd "$folder"
"$wine" "$exe" &
program=$!

"$wine" "$probe" wait "$caption" || { echo "the window did not appear"; kill $program; exit 1; }
# The keys go to the Wine desktop's X window, which hands them to the active window.
desktop=$(xdotool search --name 'Wine desktop' | head -n1)
xdotool windowfocus --sync "$desktop" 2>/dev/null || true
sleep 0.5
xdotool key --clearmodifiers alt+F4

for _ in $(seq 100); do kill -0 $program 2>/dev/null || break; sleep 0.1; done
if kill -0 $program 2>/dev/null; then
  echo "the program did not end after Alt+F4"
  kill $program
  exit 1
fi
wait $program && code=0 || code=$?
echo "exit code $code"
[ "$code" -eq 0 ]
"$wine" "$probe" gone "$caption"
