#!/usr/bin/env python3
"""Makes the benchmark's big folders of empty files from the host side, where it takes seconds
instead of minutes under Wine. Same names as the benchmark itself would make."""
import os
import sys

temp = sys.argv[1]  # the Wine prefix's temporary folder
for count in (10000, 100000):
    folder = os.path.join(temp, f"zefirolo-bench-{count}")
    ready = folder + ".ready"
    if os.path.exists(ready):
        continue
    os.makedirs(folder, exist_ok=True)
    for i in range(count):
        scrambled = (i * 2654435761) & 0xFFFFFFFF
        name = ("File_" if i % 2 else "file_") + f"{scrambled}.dat"
        open(os.path.join(folder, name), "wb").close()
    open(ready, "wb").close()
