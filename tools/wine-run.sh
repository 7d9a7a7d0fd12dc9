#!/usr/bin/env bash
# Starts one Windows program under 64-bit Wine in the session that tools/wine-session.sh set up.
# CTest uses it as the emulator for the test executables.
exec /usr/lib/wine/wine64 "$@"
