#!/usr/bin/env bash
# The real program under Wine: the real pointer, moved on the display, comes to rest on the Save
# button; the hint "Per salvare l'icona" must appear and then go again by itself.
#   hint_over_save_button.sh ZEFIROLO_EXE UI_PROBE_EXE
set -euo pipefail
exe=$1 probe=$2
wine=${ZEFIROLO_WINE:-/usr/lib/wine/wine64}
caption='      Zefirolo e cattura icona'
folder=$(mktemp -d)
program=
finish() {
  if [ -n "$program" ] && kill -0 "$program" 2>/dev/null; then
    "$wine" "$probe" close "$caption" || true
    for _ in $(seq 50); do kill -0 "$program" 2>/dev/null || break; sleep 0.1; done
    kill "$program" 2>/dev/null || true
  fi
  rm -rf "$folder"
}
trap finish EXIT
touch "$folder/a.txt"

cd "$folder"
"$wine" "$exe" &
program=$!

place=$("$wine" "$probe" place "$caption" '&Salva Icona' | tr -d '\r') || { echo "the Save button did not appear"; exit 1; }
read -r x y <<<"$place"
# Wine draws every window of the session into one X window, its virtual desktop; desktop
# coordinates are relative to it.
desktop=$(xdotool search --name 'Wine desktop' | head -n1)
xdotool mousemove --window "$desktop" 2 2
sleep 0.3
xdotool mousemove --window "$desktop" "$x" "$y"

"$wine" "$probe" hint-shown "Per salvare l'icona" || { echo "no hint over the Save button"; exit 1; }
echo "hint shown"
"$wine" "$probe" hint-hidden || { echo "the hint did not go"; exit 1; }
echo "hint gone"
