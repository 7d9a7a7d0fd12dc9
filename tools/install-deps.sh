#!/usr/bin/env bash
# Installs, from Debian's packages, whatever of the build and test tools is missing (run as root).
# The fonts cover the scripts the tests name files in: Liberation and DejaVu Cyrillic and Greek, IPA
# Gothic Japanese; Wine finds them through fontconfig and links none of them to its own faces, so the
# program chooses one that has a name's letters.
# 32-bit Wine is left out on purpose: installed system-wide it cannot start on a kernel without 32-bit
# support and breaks the wine launcher. The 32-bit build's tests use a private copy of it under qemu,
# which tools/wine32-runtime.sh fetches into the build tree with apt-get (and dpkg-deb, ldconfig).
set -euo pipefail
packages=(cmake ninja-build g++-mingw-w64-i686 g++-mingw-w64-x86-64 googletest
          wine wine64 fonts-wine fonts-liberation fonts-dejavu-core fonts-ipafont-gothic xvfb xdotool x11-utils
          python3-pil icoutils clang clang-format libclang-rt-14-dev g++
          binutils-mingw-w64-i686 binutils-mingw-w64-x86-64 debian-archive-keyring locales)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq "${missing[@]}"
fi
# A locale whose language has no ANSI code page of its own: under it Wine runs with UTF-8 as the ANSI
# code page, as Windows 10 and 11 can be set. It must exist on the Linux side too, or Wine falls back
# to ASCII for the names of files and cannot make one named in another script.
if ! locale -a 2>/dev/null | grep -qx 'hi_IN.utf8'; then
  localedef -i hi_IN -c -f UTF-8 hi_IN.UTF-8
fi
