#!/usr/bin/env python3
"""Makes, on the host, a folder of names that no program under Wine can make, because Windows forbids
their characters: wildcards, a pipe, a backslash. Under Wine such names are listed as they are. Each
file has a size of its own; "bs" holds a file "x", which the path of the file named "bs\\x" would
name instead.
    make-host-names.py FOLDER"""
import os
import shutil
import sys

folder = sys.argv[1]
shutil.rmtree(folder, ignore_errors=True)
os.makedirs(os.path.join(folder, "bs"))
files = {
    "a*b.txt": 201,
    'a"b.txt': 202,
    "a?b.txt": 203,
    "pipe|x": 204,
    "bs\\x": 205,
    "bs/x": 206,  # in the folder "bs"
}
for name, size in files.items():
    with open(os.path.join(folder, name), "wb") as f:
        f.write(b"h" * size)
