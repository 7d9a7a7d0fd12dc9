#!/usr/bin/env bash
# The program's taskbar entry, on a Wine desktop that shows a taskbar: the entry exists and stands for
# the application's window, titled Zefirolo; minimising the main window leaves only the entry; a click on the entry brings
# the window back at its place with the focus where it was; closing from the entry's menu ends the
# program with exit code 0.
#   taskbar_entry.sh ZEFIROLO_EXE UI_PROBE_EXE
set -euo pipefail
exe=$1 probe=$2
wine=${ZEFIROLO_WINE:-/usr/lib/wine/wine64}
caption='      Zefirolo e cattura icona'
export ZEFIROLO_DESKTOP=Taskbar
folder=$(mktemp -d)
program=
appdefaults="HKCU\\Software\\Wine\\AppDefaults\\$(basename "$exe")"
finish() {
  [ -n "$program" ] && kill "$program" 2>/dev/null
  "$wine" reg delete "$appdefaults" /f >/dev/null 2>&1 || true
  rm -rf "$folder"
}
trap finish EXIT
touch "$folder/a.txt"
# A desktop of its own with a taskbar, for this program only.
"$wine" reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Taskbar /d 1024x768 /f >/dev/null 2>&1
"$wine" reg add 'HKCU\Software\Wine\Explorer\Desktops\Taskbar' /v EnableShell /t REG_DWORD /d 1 /f >/dev/null 2>&1
"$wine" reg add "$appdefaults\\Explorer" /v Desktop /d Taskbar /f >/dev/null 2>&1

cd "$folder"
"$wine" "$exe" &
program=$!
"$wine" "$probe" wait "$caption" >/dev/null || { echo "the window did not appear"; exit 1; }
desktop=$(xdotool search --name "$ZEFIROLO_DESKTOP - Wine desktop" | head -n1)
xdotool windowfocus --sync "$desktop" 2>/dev/null || true
sleep 1
click() { xdotool mousemove --window "$desktop" "$1" "$2"; sleep 0.2; xdotool click "${3:-1}"; sleep 0.8; }

button=$("$wine" "$probe" taskbar | tr -d '\r') || { echo "the program has no taskbar button"; exit 1; }
echo "taskbar button at $button"
# The button stands for the application's window, titled with the application's title.
"$wine" "$probe" tree | tr -d '\r' | grep -qx 'TApplication "Zefirolo" .*' || { echo "no application window titled Zefirolo"; exit 1; }
before=$("$wine" "$probe" rect "$caption" | tr -d '\r')
echo "window: $before"
# The focus moves to the file list, to be found there again after the restore.
xdotool key --delay 150 Tab Tab
focus=$("$wine" "$probe" focus "$caption" | tr -d '\r')

# The title bar's minimise button: left of the close and the (disabled) maximise buttons at the
# window's top-right corner.
read -r left top right bottom _ <<<"$before"
click $((right - 46)) $((top + 12))
minimised=$("$wine" "$probe" rect "$caption" | tr -d '\r')
echo "after minimise: $minimised"
[[ $minimised == *hidden* ]] || { echo "the main window still shows"; exit 1; }
"$wine" "$probe" taskbar >/dev/null || { echo "the taskbar button went with the window"; exit 1; }

read -r bx by <<<"$button"
click "$bx" "$by"
restored=$("$wine" "$probe" rect "$caption" | tr -d '\r')
echo "after a click on the taskbar button: $restored"
[ "$restored" = "$before" ] || { echo "the window did not come back at its place"; exit 1; }
after=$("$wine" "$probe" focus "$caption" | tr -d '\r')
[ "$after" = "$focus" ] || { echo "the focus was on '$focus', now on '$after'"; exit 1; }

# The taskbar button's menu: Close ends the program.
click "$bx" "$by" 3
xdotool key --delay 150 c
for _ in $(seq 100); do kill -0 "$program" 2>/dev/null || break; sleep 0.1; done
wait "$program" && code=0 || code=$?
program=
echo "exit code $code"
[ "$code" -eq 0 ]
