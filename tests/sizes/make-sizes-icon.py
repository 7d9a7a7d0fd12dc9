#!/usr/bin/env python3
"""Writes sizes.ico, the icon of the test program sizes_program.exe: four images of 16 colours
(4 bits per pixel, the standard palette), 32, 40, 48 and 64 pixels square, fully opaque. Each size has
colours of its own (a fill, a border two pixels wide and a cross off the centre), so that whoever sees
the icon on the screen or in a saved file can tell which of the images the shell chose, and whether it
came out flipped. No library needed; run again only when the pictures should change.

    make-sizes-icon.py [OUTPUT]
"""
import pathlib
import struct
import sys

STANDARD = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128), (128, 0, 128), (0, 128, 128),
    (128, 128, 128), (192, 192, 192), (255, 0, 0), (0, 255, 0), (255, 255, 0), (0, 0, 255),
    (255, 0, 255), (0, 255, 255), (255, 255, 255),
]
# Size: (fill, border, cross), as indexes into STANDARD; no grey, white or black, which a button face
# or a failed drawing could show.
COLOURS = {32: (14, 4, 9), 40: (11, 2, 12), 48: (10, 5, 1), 64: (13, 6, 3)}


def index(size, x, y):
    """The palette index of the pixel at x, y (top row first) of the image of `size`."""
    fill, border, cross = COLOURS[size]
    if min(x, y, size - 1 - x, size - 1 - y) < 2:
        return border
    if size // 3 <= x < size // 3 + 2 or size // 3 <= y < size // 3 + 2:
        return cross
    return fill


def bitmap(size):
    """The image as an icon's bitmap: header with the height doubled, palette, colour rows and the
    mask rows (all opaque), bottom row first."""
    colour_row = ((4 * size + 31) // 32) * 4
    mask_row = ((size + 31) // 32) * 4
    colours = bytearray()
    for y in reversed(range(size)):
        row = bytearray(colour_row)
        for x in range(size):
            row[x // 2] |= index(size, x, y) << (4 if x % 2 == 0 else 0)
        colours += row
    mask = bytes(mask_row * size)
    header = struct.pack("<IiiHHIIiiII", 40, size, 2 * size, 1, 4, 0, len(colours) + len(mask), 0, 0, 16, 0)
    palette = b"".join(bytes((blue, green, red, 0)) for red, green, blue in STANDARD)
    return header + palette + bytes(colours) + mask


def icon_file():
    images = [bitmap(size) for size in COLOURS]
    offset = 6 + 16 * len(images)
    directory = b""
    for size, image in zip(COLOURS, images):
        directory += struct.pack("<BBBBHHII", size, size, 16, 0, 1, 4, len(image), offset)
        offset += len(image)
    return struct.pack("<HHH", 0, 1, len(images)) + directory + b"".join(images)


if __name__ == "__main__":
    output = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).with_name("sizes.ico"))
    output.write_bytes(icon_file())
