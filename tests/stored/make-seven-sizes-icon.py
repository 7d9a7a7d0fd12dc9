#!/usr/bin/python3
"""Writes seven-sizes.ico, the icon of the test program seven_sizes_program.exe: one image of each of
16, 24, 32, 48, 64, 96 and 256 pixels, in the depths an icon group holds: 16 and 64 at 4 bits (the
standard palette), 24 and 48 at 8 bits (a palette of 216 colours), 32 and 96 at 32 bits with alpha, and
256 as a PNG file. Each image has colours of its own (a fill, a border and a diagonal), so that a reader
can tell one from another. Needs Pillow for the PNG image; run again only when the pictures should
change.

    make-seven-sizes-icon.py [OUTPUT]
"""
import io
import pathlib
import struct
import sys

from PIL import Image

STANDARD = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128), (128, 0, 128), (0, 128, 128),
    (128, 128, 128), (192, 192, 192), (255, 0, 0), (0, 255, 0), (255, 255, 0), (0, 0, 255),
    (255, 0, 255), (0, 255, 255), (255, 255, 255),
]
CUBE = [(r * 51, g * 51, b * 51) for r in range(6) for g in range(6) for b in range(6)]
# Size: (bits, fill, border, diagonal), colours as indexes into the palette of that depth (for 32 bits
# and the PNG: into CUBE).
IMAGES = {16: (4, 14, 4, 9), 24: (8, 30, 180, 5), 32: (32, 100, 15, 200), 48: (8, 60, 2, 211),
          64: (4, 13, 6, 3), 96: (32, 140, 35, 70), 256: (0, 45, 190, 120)}


def index(size, x, y):
    _, fill, border, diagonal = IMAGES[size]
    if min(x, y, size - 1 - x, size - 1 - y) < 2:
        return border
    if abs(x - y) < 2:
        return diagonal
    return fill


def alpha(size, x, y):
    """Clear corners, half-clear ring inside the border: the alpha shows."""
    if (x < 3 or x >= size - 3) and (y < 3 or y >= size - 3):
        return 0
    return 128 if min(x, y, size - 1 - x, size - 1 - y) in (2, 3) else 255


def mask_rows(size, clear):
    row_bytes = (size + 31) // 32 * 4
    rows = b""
    for y in reversed(range(size)):
        row = bytearray(row_bytes)
        for x in range(size):
            if clear(x, y):
                row[x // 8] |= 0x80 >> (x % 8)
        rows += bytes(row)
    return rows


def bitmap(size, bits):
    palette = STANDARD if bits == 4 else CUBE if bits == 8 else []
    colours = 16 if bits == 4 else 256 if bits == 8 else 0
    header = struct.pack("<IiiHHIIiiII", 40, size, 2 * size, 1, bits, 0, 0, 0, 0, colours, 0)
    table = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in palette)
    table += b"\0\0\0\0" * (colours - len(palette))
    pixels = b""
    for y in reversed(range(size)):
        if bits == 32:
            row = b"".join(struct.pack("<BBBB", *reversed(CUBE[index(size, x, y)]), alpha(size, x, y))
                           for x in range(size))
        elif bits == 8:
            row = bytes(index(size, x, y) for x in range(size))
        else:
            row = bytes(index(size, x, y) << 4 | index(size, x + 1, y) for x in range(0, size, 2))
        pixels += row + b"\0" * ((-len(row)) % 4)
    clear = (lambda x, y: alpha(size, x, y) == 0) if bits == 32 else (lambda x, y: False)
    return header + table + pixels + mask_rows(size, clear)


def png(size):
    image = Image.new("RGBA", (size, size))
    image.putdata([CUBE[index(size, x, y)] + (alpha(size, x, y),) for y in range(size) for x in range(size)])
    out = io.BytesIO()
    image.save(out, "PNG")
    return out.getvalue()


def icon_file():
    images = []
    for size, (bits, *_) in IMAGES.items():
        data = png(size) if bits == 0 else bitmap(size, bits)
        colour_count = 16 if bits == 4 else 0
        images.append((size % 256, colour_count, 32 if bits == 0 else bits, data))
    offset = 6 + 16 * len(images)
    directory = b""
    for width, colour_count, bits, data in images:
        directory += struct.pack("<BBBBHHII", width, width, colour_count, 0, 1, bits, len(data), offset)
        offset += len(data)
    return struct.pack("<HHH", 0, 1, len(images)) + directory + b"".join(d for *_, d in images)


if __name__ == "__main__":
    out = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).with_name("seven-sizes.ico"))
    out.write_bytes(icon_file())
