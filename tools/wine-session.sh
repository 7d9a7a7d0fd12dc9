#!/usr/bin/env bash
# Runs a command inside a Wine session of the build's own: an Xvfb display, the build's Wine prefix
# (made on first use, with a virtual desktop so that real X input reaches the program's windows) and a
# persistent wineserver. Everything it starts it stops again, whatever the command returns.
# ZEFIROLO_TARGET chooses the programs it runs: win64 (the default) under the host's 64-bit Wine, or
# win32 under the 32-bit Wine of tools/wine32-runtime.sh, emulated by qemu, in a WoW64 prefix of its
# own. The command finds the launcher for its programs in ZEFIROLO_WINE.
#   [ZEFIROLO_TARGET=win32] tools/wine-session.sh COMMAND [ARGS...]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
target=${ZEFIROLO_TARGET:-win64}
case $target in
  win64)
    export WINEPREFIX=${WINEPREFIX:-$root/build/wine-prefix}
    wine=/usr/lib/wine/wine64
    # The session's own programs (prefix set-up, registry, desktop) run on the host's Wine.
    host_wine=$wine
    ;;
  win32)
    export WINEPREFIX=${WINEPREFIX:-$root/build/wine-prefix-win32}
    wine=$(bash "$root/tools/wine32-runtime.sh")
    # The 64-bit loader paired with the emulated one: a prefix it makes gets its syswow64 filled,
    # and the desktop and the registry tools run natively, not emulated.
    host_wine=${wine}64
    ;;
  *)
    echo "ZEFIROLO_TARGET is '$target': win64 or win32" >&2
    exit 2
    ;;
esac
export ZEFIROLO_WINE=$wine
export WINEDEBUG=${WINEDEBUG:--all}
# No Mono or Gecko install dialogs while the tests run (the prefix is made with other settings, below).
export WINEDLLOVERRIDES="mscoree,mshtml="
server=/usr/lib/wine/wineserver64
[ -x "$server" ] || server=$(command -v wineserver)
# Both halves of Wine are served by the host's 64-bit server.
export WINESERVER=$server

# One session at a time per prefix: sessions share its wineserver and its desktop, and each stops the
# server when it ends.
mkdir -p "$(dirname "$WINEPREFIX")"
exec {lock}>"$WINEPREFIX.lock"
flock "$lock"

xvfb_pid=
cleanup() {
  "$server" -k >/dev/null 2>&1 || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
}
trap cleanup EXIT

if [ -z "${ZEFIROLO_KEEP_DISPLAY:-}" ] || [ -z "${DISPLAY:-}" ]; then
  displayfile=$(mktemp)
  Xvfb -displayfd 1 -screen 0 1280x1024x24 -nolisten tcp >"$displayfile" 2>/dev/null &
  xvfb_pid=$!
  for _ in $(seq 100); do [ -s "$displayfile" ] && break; sleep 0.1; done
  export DISPLAY=:$(head -n1 "$displayfile")
  rm -f "$displayfile"
fi

# The server is started first and on its own, with its output away from ours: a server started
# implicitly by a test would hold the test's output pipe open until it exits.
mkdir -p "$WINEPREFIX"
"$server" -p30 </dev/null >/dev/null 2>&1

# The prefix is made again whenever this script makes it differently (its recipe number).
prefix_recipe=2
prefix_stamp="zefirolo prefix, recipe $prefix_recipe"
if [ "$(head -n1 "$WINEPREFIX/.zefirolo-ready" 2>/dev/null)" != "$prefix_stamp" ]; then
  if [ -f "$WINEPREFIX/.zefirolo-ready" ]; then
    "$server" -k >/dev/null 2>&1 || true
    rm -rf "$WINEPREFIX"
    mkdir -p "$WINEPREFIX"
    "$server" -p30 </dev/null >/dev/null 2>&1
  fi
  # The file types of a default Wine prefix (.exe as "Application" with the program's own icon, .txt,
  # .bmp and the rest) are written by mshtml's registration while the prefix is made: with mshtml
  # switched off they are missing and every file shows as "<ext> file" with the generic icon. Only
  # mscoree, whose registration asks to install Mono, stays off. The prefix is made with no display
  # at all, so that no installer dialog of any kind can open and wait for a click.
  env -u DISPLAY -u WAYLAND_DISPLAY WINEDLLOVERRIDES="mscoree=" "$host_wine" wineboot -i </dev/null >/dev/null 2>&1
  # Windows registers .ico as "Icon" shown by its own picture; Wine does not. Registered here the same
  # way, so that an icon file shows its own picture as it does on Windows.
  "$host_wine" reg add 'HKCR\.ico' /ve /d icofile /f </dev/null >/dev/null 2>&1
  "$host_wine" reg add 'HKCR\icofile' /ve /d Icon /f </dev/null >/dev/null 2>&1
  "$host_wine" reg add 'HKCR\icofile\DefaultIcon' /ve /d '%1' /f </dev/null >/dev/null 2>&1
  # Every program of this prefix opens in one virtual desktop: Wine then draws the frames itself and
  # keyboard focus works without a window manager.
  "$host_wine" reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default /f </dev/null >/dev/null 2>&1
  "$host_wine" reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d 1024x768 /f </dev/null >/dev/null 2>&1
  # A crashing test ends at once instead of waiting in Wine's debugger; 32-bit programs read the
  # setting from the registry's 32-bit view.
  for view in '' 'Wow6432Node\'; do
    "$host_wine" reg delete "HKLM\\Software\\${view}Microsoft\\Windows NT\\CurrentVersion\\AeDebug" /v Debugger /f \
      </dev/null >/dev/null 2>&1 || true
  done
  # The prefix does not find the fonts of Debian's fonts-wine by itself (the title-bar buttons then
  # show as letters): they are copied in.
  cp /usr/share/wine/fonts/* "$WINEPREFIX/drive_c/windows/Fonts/"
  "$server" -w
  "$server" -p30 </dev/null >/dev/null 2>&1
  echo "$prefix_stamp" >"$WINEPREFIX/.zefirolo-ready"
fi

# The virtual desktop's own process is started here too, away from our output: started by the first
# program, it would outlive it holding that program's output pipe, and whatever reads the pipe waits.
"$host_wine" explorer.exe /desktop=Default,1024x768 </dev/null >/dev/null 2>&1 &
for _ in $(seq 50); do
  xdotool search --name 'Wine desktop' >/dev/null 2>&1 && break
  sleep 0.1
done

"$@"
