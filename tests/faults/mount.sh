#!/usr/bin/env bash
# Makes, on the host, the situations that the fault table cannot make from inside Wine as root, each
# in a folder of ROOT (which the Wine side sees under drive Z:):
#   sola-lettura  a folder nobody may write to: a small tmpfs mounted read-only, holding presente.txt
#   pieno         a full disk: a 16 KiB tmpfs holding pieno.ico ("vecchio") and filled to its last byte
#   negato        a file nobody may read and a folder nobody may enter: denying_fs.py, a FUSE server
#   molti         10,000 empty files in one folder (cheap here; under Wine each new name costs a search
#                 of the whole folder), their names in mixed case and made in no order
# Each is checked before the script says it is done; any failure fails the script.
#   mount.sh ROOT
set -euo pipefail
root=$1
here=$(cd "$(dirname "$0")" && pwd)
"$here/unmount.sh" "$root"   # whatever an earlier run left behind
mkdir -p "$root/sola-lettura" "$root/pieno" "$root/negato" "$root/molti"

stems=(alfa Beta GAMMA delta)
for ((i = 0; i < 10000; i++)); do
  : > "$root/molti/${stems[i % 4]}$(((i * 7919) % 10000)).txt"
done
[ "$(find "$root/molti" -type f | wc -l)" -eq 10000 ]

mount -t tmpfs -o size=64k,mode=0755 zefirolo-faults "$root/sola-lettura"
echo presente > "$root/sola-lettura/presente.txt"
mount -o remount,ro "$root/sola-lettura"
if touch "$root/sola-lettura/prova" 2>/dev/null; then
  echo "$root/sola-lettura can still be written to" >&2; exit 1
fi

mount -t tmpfs -o size=16k,mode=0755 zefirolo-faults "$root/pieno"
printf vecchio > "$root/pieno/pieno.ico"
# Filled until the file system says no more: the write that fails is the last one.
cat /dev/zero > "$root/pieno/riempitivo" 2>/dev/null || true
# Full: a new file takes no byte (the old one still has room in its own page, which nothing uses).
if printf x 2>/dev/null > "$root/pieno/prova"; then
  echo "$root/pieno is not full" >&2; exit 1
fi
rm -f "$root/pieno/prova"

python=/usr/bin/python3
[ -x "$python" ] || python=$(command -v python3)
# Away from our output and from the session: ctest must not wait on the server's pipes.
setsid "$python" "$here/denying_fs.py" "$root/negato" </dev/null >"$root/negato.log" 2>&1 &
echo $! > "$root/negato.pid"
for _ in $(seq 100); do
  grep -q " $root/negato fuse" /proc/self/mounts && break
  kill -0 "$(cat "$root/negato.pid")" 2>/dev/null || { cat "$root/negato.log" >&2; exit 1; }
  sleep 0.1
done
[ "$(cat "$root/negato/leggibile.txt")" = dati ]
if cat "$root/negato/segreto.txt" >/dev/null 2>&1 || ls "$root/negato/negata" >/dev/null 2>&1; then
  echo "$root/negato does not refuse" >&2; exit 1
fi
echo "fault mounts ready in $root"
