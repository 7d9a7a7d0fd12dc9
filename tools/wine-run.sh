#!/usr/bin/env bash
# Starts one Windows program under Wine in the session that tools/wine-session.sh set up: with the
# launcher that session exported (64-bit Wine, or the emulated 32-bit one), 64-bit Wine outside one.
# CTest uses it as the emulator for the test executables.
exec "${ZEFIROLO_WINE:-/usr/lib/wine/wine64}" "$@"
