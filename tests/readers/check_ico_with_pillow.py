#!/usr/bin/python3
"""Reads the icon files that the icon writer's test left in a folder with two readers that share no code
with Windows or with the program, Pillow and icotool (icoutils), and compares every pixel and mask bit
with the picture the test expected.

Each NAME.ico comes with NAME.expected: a line "size W H", then H lines of W hex digits (the colour
index of each pixel, top row first), then H lines of W characters, 1 for a transparent pixel, 0 for an
opaque one.

    check_ico_with_pillow.py FOLDER
"""
import pathlib
import re
import subprocess
import sys
import tempfile
import warnings

from PIL import Image

from reader_report import folder_and_icotool, report

# The 16 colours of the table the files hold, (red, green, blue) by index.
PALETTE = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (128, 128, 128),
    (192, 192, 192), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]


class Expected:
    def __init__(self, path):
        lines = path.read_text().split("\n")
        match = re.fullmatch(r"size (\d+) (\d+)", lines[0])
        if not match:
            raise ValueError(f"{path}: no size line")
        self.width, self.height = int(match[1]), int(match[2])
        rows = lines[1:1 + 2 * self.height]
        if len(rows) != 2 * self.height or any(len(row) != self.width for row in rows):
            raise ValueError(f"{path}: rows do not match the size")
        self.indices = [[int(c, 16) for c in row] for row in rows[:self.height]]
        self.transparent = [[c == "1" for c in row] for row in rows[self.height:]]

    def rgba(self, x, y):
        alpha = 0 if self.transparent[y][x] else 255
        return PALETTE[self.indices[y][x]] + (alpha,)


def differences(image, expected):
    """Returns a list of texts, one per wrong size or pixel (at most a few)."""
    if image.size != (expected.width, expected.height):
        return [f"size {image.size}, expected {(expected.width, expected.height)}"]
    rgba = image.convert("RGBA")
    found = []
    count = 0
    for y in range(expected.height):
        for x in range(expected.width):
            got, want = rgba.getpixel((x, y)), expected.rgba(x, y)
            if got != want:
                count += 1
                if len(found) < 5:
                    found.append(f"({x}, {y}): {got}, expected {want}")
    if count:
        found.append(f"{count} pixels differ")
    return found


def check_with_pillow(ico, expected):
    # Pillow loads the image as soon as it opens the file, and warns when the image is not of the size
    # that its directory entry gives.
    with warnings.catch_warnings(record=True) as caught:
        warnings.simplefilter("always")
        with Image.open(ico) as image:
            image.load()
            problems = [f"warning: {warning.message}" for warning in caught]
            if image.format != "ICO":
                problems.append(f"read as {image.format}")
            if image.info.get("sizes") != {(expected.width, expected.height)}:
                problems.append(f"sizes {image.info.get('sizes')}")
            return problems + differences(image, expected)


def check_with_icotool(icotool, ico, expected):
    listing = subprocess.run([icotool, "-l", str(ico)], capture_output=True, text=True)
    if listing.returncode != 0:
        return [f"icotool -l failed: {listing.stderr.strip()}"]
    wanted = (f"--icon --index=1 --width={expected.width} --height={expected.height} "
              f"--bit-depth=4 --palette-size=16")
    if listing.stdout.strip() != wanted:
        return [f"icotool -l says {listing.stdout.strip()!r}, expected {wanted!r}"]
    with tempfile.TemporaryDirectory() as folder:
        extract = subprocess.run([icotool, "-x", "-o", folder, str(ico)], capture_output=True, text=True)
        if extract.returncode != 0:
            return [f"icotool -x failed: {extract.stderr.strip()}"]
        pictures = list(pathlib.Path(folder).glob("*.png"))
        if len(pictures) != 1:
            return [f"icotool -x gave {len(pictures)} pictures"]
        with Image.open(pictures[0]) as image:
            image.load()
            return differences(image, expected)


def main():
    folder, icotool = folder_and_icotool(__doc__)
    sidecars = sorted(folder.glob("*.expected"))
    if not sidecars:
        print(f"no icon files to check in {folder}", file=sys.stderr)
        return 1
    failed = False
    for sidecar in sidecars:
        ico = sidecar.with_suffix(".ico")
        if not ico.exists():
            problems = {"files": [f"{ico.name} is missing"]}
        else:
            expected = Expected(sidecar)
            problems = {"Pillow": check_with_pillow(ico, expected),
                        "icotool": check_with_icotool(icotool, ico, expected)}
        if report(sidecar.stem, problems, f"{expected.width} x {expected.height}, read alike by Pillow and icotool"):
            failed = True
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
