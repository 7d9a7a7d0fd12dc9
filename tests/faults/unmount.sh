#!/usr/bin/env bash
# Undoes mount.sh: unmounts its three folders (lazily if something still holds one), ends its FUSE
# server and removes ROOT. Does nothing for what is not there.
#   unmount.sh ROOT
set -uo pipefail
root=$1
[ -d "$root" ] || exit 0
for name in sola-lettura pieno negato; do
  point=$root/$name
  if grep -q " $point " /proc/self/mounts; then
    umount "$point" 2>/dev/null || umount -l "$point"
  fi
done
if [ -f "$root/negato.pid" ]; then
  pid=$(cat "$root/negato.pid")
  # Our own server only: the pid must still be denying_fs.py.
  if grep -q denying_fs.py "/proc/$pid/cmdline" 2>/dev/null; then
    for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    kill "$pid" 2>/dev/null || true
  fi
fi
# Nothing is mounted below any more; --one-file-system makes sure no mount is ever emptied.
rm -rf --one-file-system "$root"
exit 0
