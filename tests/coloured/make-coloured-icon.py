#!/usr/bin/env python3
"""Writes coloured.ico, the many-coloured icon of the test program coloured_program.exe: 32 x 32 at 32
bits per pixel, a disc on a transparent background. Its upper half holds the 16 standard colours in
bands, its lower half a run of hues (colours between those of the table, which a 16-colour file must
reduce). No library needed; run again only when the picture should change.

    make-coloured-icon.py [OUTPUT]
"""
import colorsys
import pathlib
import struct
import sys

SIZE = 32
STANDARD = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128), (128, 0, 128), (0, 128, 128),
    (128, 128, 128), (192, 192, 192), (255, 0, 0), (0, 255, 0), (255, 255, 0), (0, 0, 255),
    (255, 0, 255), (0, 255, 255), (255, 255, 255),
]


def pixel(x, y):
    """(red, green, blue, transparent) of the pixel at x, y, top row first."""
    centre = (SIZE - 1) / 2
    if (x - centre) ** 2 + (y - centre) ** 2 > (SIZE / 2 - 0.5) ** 2:
        return 0, 0, 0, True
    if y < SIZE // 2:
        return (*STANDARD[(x // 4 + 8 * (y // 8)) % 16], False)
    red, green, blue = colorsys.hsv_to_rgb(x / SIZE, 1.0 - (y - SIZE // 2) / SIZE, 1.0)
    return round(red * 255), round(green * 255), round(blue * 255), False


def icon_file():
    colour_rows = []
    mask_rows = []
    for y in reversed(range(SIZE)):  # bottom row first
        colour = bytearray()
        mask = bytearray(((SIZE + 31) // 32) * 4)
        for x in range(SIZE):
            red, green, blue, transparent = pixel(x, y)
            colour += bytes((blue, green, red, 0 if transparent else 255))
            if transparent:
                mask[x // 8] |= 0x80 >> x % 8
        colour_rows.append(bytes(colour))
        mask_rows.append(bytes(mask))
    bits = b"".join(colour_rows) + b"".join(mask_rows)
    header = struct.pack("<IiiHHIIiiII", 40, SIZE, 2 * SIZE, 1, 32, 0, len(b"".join(colour_rows)), 0, 0, 0, 0)
    image = header + bits
    return struct.pack("<HHH", 0, 1, 1) + struct.pack("<BBBBHHII", SIZE, SIZE, 0, 0, 1, 32, len(image), 22) + image


if __name__ == "__main__":
    output = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).with_name("coloured.ico"))
    output.write_bytes(icon_file())
