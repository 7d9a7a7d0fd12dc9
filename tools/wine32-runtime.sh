#!/usr/bin/env bash
# Prepares the runtime that runs 32-bit Windows programs on a kernel without 32-bit support, in
# build/wine32 of the worktree (made once, then reused):
#   root/   Debian's wine32:i386 at exactly the host's Wine version, with its i386 libraries and fonts,
#           unpacked into a root of its own (the host's package database is not touched)
#   qemu/   qemu-user from bookworm-backports, unpacked: its static qemu-i386 emulates the i386 loader
#   root/usr/lib/wine/wine-qemu    the launcher: a 32-bit Windows program starts with it
#   root/usr/lib/wine/wine-qemu64  a copy of the host's 64-bit loader, paired with it (see below)
# Everything is fetched with apt-get under a private state (sources, lists, cache, an empty status)
# into a temporary folder that is moved into place only when complete. A piece that cannot be had
# is named and the script exits non-zero.
#   tools/wine32-runtime.sh        prints the launcher's path
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
runtime=$root/build/wine32
launcher=$runtime/root/usr/lib/wine/wine-qemu

fail() { echo "wine32-runtime: $*" >&2; exit 1; }
say() { echo "wine32-runtime: $* ($SECONDS s)" >&2; }

host_wine=/usr/lib/wine/wine64
[ -x "$host_wine" ] || fail "the host's 64-bit Wine ($host_wine) is not installed: run tools/install-deps.sh"
wine_version=$(dpkg-query -W -f='${Version}' wine64 2>/dev/null) || fail "no version of the package wine64"
# The i386 loader must speak the wineserver protocol of the host's wineserver64, which serves both
# halves: so the two Wines are of one version, and the runtime is made again when the host's changes,
# or when this script makes it differently (its recipe number).
recipe=2
stamp="wine32 $wine_version, recipe $recipe"
if [ -f "$runtime/ready" ] && [ "$(head -n1 "$runtime/ready")" = "$stamp" ] && [ -x "$launcher" ]; then
  echo "$launcher"
  exit 0
fi

say "preparing the 32-bit runtime in $runtime"
mkdir -p "$root/build"
work=$(mktemp -d "$root/build/wine32.partial.XXXXXX")
trap 'rm -rf "$work"' EXIT
state=$work/apt
mkdir -p "$state/lists/partial" "$state/cache/archives/partial" "$state/sources.d" "$state/preferences.d" \
  "$work/debs" "$work/root" "$work/qemu"
: >"$state/status"
cat >"$state/debian.sources" <<'EOF'
Types: deb
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates bookworm-backports
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb
URIs: http://deb.debian.org/debian-security
Suites: bookworm-security
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
apt_private=(
  -o "Dir::State=$state" -o "Dir::State::Lists=$state/lists" -o "Dir::State::status=$state/status"
  -o "Dir::Cache=$state/cache" -o "Dir::Etc::SourceList=/dev/null" -o "Dir::Etc::SourceParts=$state/sources.d"
  -o "Dir::Etc::Preferences=/dev/null" -o "Dir::Etc::PreferencesParts=$state/preferences.d"
  -o "APT::Architecture=amd64" -o "APT::Architectures::=amd64" -o "APT::Architectures::=i386"
  -o "Acquire::Retries=3"
)
mv "$state/debian.sources" "$state/sources.d/debian.sources"
apt-get "${apt_private[@]}" -qq update >"$work/update.log" 2>&1 \
  || { cat "$work/update.log" >&2; fail "the package lists of Debian's archive (bookworm, -updates, -security, -backports) could not be fetched"; }

# wine32:i386 at the host's version, and the closure of what it needs against an empty package
# database: its i386 and architecture-independent packages (the amd64 ones are the host's own).
# fonts-wine is only recommended, yet the title bars need it.
apt-cache "${apt_private[@]}" madison wine32:i386 | awk -F'|' '{gsub(/ /, "", $2); print $2}' \
  | grep -qxF "$wine_version" \
  || fail "wine32:i386 at the host's Wine version $wine_version is no longer in Debian's archive"
apt-get "${apt_private[@]}" -s --no-install-recommends install "wine32:i386=$wine_version" fonts-wine \
  >"$work/closure.log" 2>&1 \
  || { cat "$work/closure.log" >&2; fail "the packages that wine32:i386 $wine_version needs cannot be resolved"; }
# Lines read "Inst NAME[:i386] (VERSION ORIGINS [ARCH])", sometimes with more after the parenthesis.
mapfile -t packages < <(awk '$1 == "Inst" && match($0, /\[[a-z0-9]+\]\)/) {
    name = $2; arch = substr($0, RSTART + 1, RLENGTH - 3)
    if (arch == "i386" || arch == "all") { sub(/:i386$/, "", name); print name ":" arch }
  }' "$work/closure.log")
((${#packages[@]})) || fail "the closure of wine32:i386 came out empty (see apt-get -s)"
fetch=()
for p in "${packages[@]}"; do
  name=${p%:*} arch=${p##*:}
  if [ "$arch" = i386 ]; then fetch+=("$name:i386"); else fetch+=("$name"); fi
done

# qemu-user from bookworm-backports: bookworm's own 7.2 treats MAP_FIXED_NOREPLACE as a hint, and
# Wine's address-space reservation then costs about a minute per program start.
say "${#fetch[@]} packages for wine32:i386 $wine_version"
qemu_version=$(apt-cache "${apt_private[@]}" madison qemu-user | awk -F'|' '$3 ~ /bookworm-backports/ {gsub(/ /, "", $2); print $2; exit}')
[ -n "$qemu_version" ] || fail "qemu-user is not in bookworm-backports"

(cd "$work/debs" && apt-get "${apt_private[@]}" -qq download "${fetch[@]}" "qemu-user:amd64=$qemu_version") \
  >"$work/download.log" 2>&1 \
  || { cat "$work/download.log" >&2; fail "downloading wine32:i386 $wine_version and its ${#fetch[@]} packages, or qemu-user $qemu_version, failed"; }

say "downloaded $(du -sm "$work/debs" | cut -f1) MB"
for deb in "$work"/debs/*.deb; do
  case $(basename "$deb") in
    qemu-user_*) dpkg-deb -x "$deb" "$work/qemu" ;;
    *) dpkg-deb -x "$deb" "$work/root" ;;
  esac || fail "unpacking $(basename "$deb") failed"
done
qemu=$work/qemu/usr/bin/qemu-i386
[ -x "$qemu" ] || fail "qemu-user $qemu_version holds no usr/bin/qemu-i386"
# Only the i386 emulator is used: the others (about 360 MB) go.
find "$work/qemu" -mindepth 1 -maxdepth 1 ! -name usr -exec rm -rf {} +
find "$work/qemu/usr" -mindepth 1 -maxdepth 1 ! -name bin -exec rm -rf {} +
find "$work/qemu/usr/bin" -mindepth 1 ! -name qemu-i386 -delete
loader=$work/root/usr/lib/wine/wine
[ -x "$loader" ] || fail "wine32:i386 $wine_version holds no usr/lib/wine/wine"

# The library cache of the private root (the host's ldconfig reads i386 libraries too).
ldconfig -r "$work/root" 2>"$work/ldconfig.log" || { cat "$work/ldconfig.log" >&2; fail "ldconfig for the private root failed"; }

# What libwine's install script writes for the PE side: zlib1.dll tagged as a Wine builtin (the
# first 64 bytes, the 16-byte tag, 16 zero bytes, the rest from byte 97 on). Without it user32 fails
# to load. The 64-bit one is the host's own, written by the host's libwine.
zlib=$work/root/usr/i686-w64-mingw32/lib/zlib1.dll
[ -f "$zlib" ] || fail "libz-mingw-w64 gave no i686 zlib1.dll"
builtin=$work/root/usr/lib/i386-linux-gnu/wine/i386-windows/zlib1.dll
{ head -c 64 "$zlib"; printf 'Wine builtin DLL'; head -c 16 /dev/zero; tail -c +97 "$zlib"; } >"$builtin"

# Wine starts a new process by running the file beside its own binary named after its argv[0], the
# other bitness by that name with "64" added or removed (WINELOADER is overwritten). So the i386
# loader runs under qemu with argv[0] set to wine-qemu, a host script that starts qemu the same way,
# and beside it wine-qemu64 is the host's 64-bit loader, which then finds its own half of Wine
# through a link to the host's. Paths are found from the script's place: the runtime can move.
cat >"$work/root/usr/lib/wine/wine-qemu" <<'EOF'
#!/bin/sh
# Runs the i386 Wine loader of this private root under qemu-i386 (made by tools/wine32-runtime.sh).
here=$(cd "$(dirname "$0")" && pwd)
root=${here%/usr/lib/wine}
exec "$root/../qemu/usr/bin/qemu-i386" -0 "$here/wine-qemu" -L "$root" "$here/wine" "$@"
EOF
chmod +x "$work/root/usr/lib/wine/wine-qemu"
cp "$host_wine" "$work/root/usr/lib/wine/wine-qemu64"
mkdir -p "$work/root/usr/lib/x86_64-linux-gnu"
rm -rf "$work/root/usr/lib/x86_64-linux-gnu/wine"
ln -s /usr/lib/x86_64-linux-gnu/wine "$work/root/usr/lib/x86_64-linux-gnu/wine"

# Checked before it counts as ready: qemu runs, and the emulated loader starts and answers.
"$qemu" --version >"$work/qemu.log" 2>&1 || { cat "$work/qemu.log" >&2; fail "qemu-i386 $qemu_version does not run here"; }
"$work/root/usr/lib/wine/wine-qemu" --version >"$work/loader.log" 2>&1 \
  || { cat "$work/loader.log" >&2; fail "the i386 Wine loader does not start under qemu-i386"; }

printf '%s\nqemu-user %s\n%s packages\n' "$stamp" "$qemu_version" "${#fetch[@]}" >"$work/ready"
rm -rf "$work/apt" "$work/debs" "$work"/*.log
chmod 755 "$work"
rm -rf "$runtime"
mv "$work" "$runtime"
trap - EXIT
say "ready"
echo "$launcher"
