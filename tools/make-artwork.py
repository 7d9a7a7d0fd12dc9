#!/usr/bin/python3
"""Draws Zefirolo's icons and bitmaps into src/resources/art/.

Every picture is a grid of characters, one per pixel; LEGEND maps each
character to an entry of the Windows 16-colour palette. '.' is the
background: transparent in the icons, the colour TRANSPARENT in the
bitmaps (the program takes the bottom-left pixel as the see-through colour).

The output is checked in, so the build never needs Python.
Run: /usr/bin/python3 tools/make-artwork.py
"""

import os
import struct

PALETTE = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (128, 128, 128),
    (192, 192, 192), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]

LEGEND = {
    'K': 0,   # black
    'r': 1,   # dark red
    'g': 2,   # dark green
    'y': 3,   # olive
    'b': 4,   # navy
    'p': 5,   # purple
    'c': 6,   # teal
    'd': 7,   # dark grey
    'l': 8,   # light grey
    'R': 9,   # red
    'G': 10,  # green
    'Y': 11,  # yellow
    'B': 12,  # blue
    'C': 14,  # cyan
    'W': 15,  # white
}

# Magenta is never drawn with, so it is safe as the see-through colour.
TRANSPARENT = 13
DARK_GREY, WHITE = 7, 15

# ---------------------------------------------------------------- icons

# A magnifier over a document: the program captures file icons.
ZEFIROLO_32 = """
................................
................................
...KKKKKKKKKKKKK................
...KWWWWWWWWWWWKK...............
...KWWWWWWWWWWWKlK..............
...KWWdddddddWWKllK.............
...KWWWWWWWWWWWKlllK............
...KWWWWWWWWWWWKKKKKK...........
...KWWddddddddddddWWK...........
...KWWWWWWWWWWKKKKKKK...........
...KWWWWWWWWKKbbbbbbKK..........
...KWWdddddKbbbKKKKbbbK.........
...KWWWWWWKbbKKCCCCKKbbK........
...KWWWWWWKbKWWCCCCCCKbK........
...KWWdddKbbWWCCCCCCCKbbK.......
...KWWWWWKbKWCCCCCCCCCKbK.......
...KWWWWWKbKCCCCCCCCCCKbK.......
...KWWdddKbKCCCCCCCCCCKbK.......
...KWWWWWKbKCCCCCCCCCCKbK.......
...KWWWWWKbbKCCCCCCCCKbbK.......
...KWWddddKbKCCCCCCCCKbK........
...KWWWWWWKbbKKCCCCKKbbK........
...KWWWWWWWKbbbKKKKbbbKKK.......
...KWWddddddKKbbbbbbKKrrrK......
...KWWWWWWWWWWKKKKKKK.KRrrK.....
...KWWWWWWWWWWWWWWWWK..KRrrK....
...KWWddddddddddddWWK...KRrrK...
...KWWWWWWWWWWWWWWWWK....KRrrK..
...KWWWWWWWWWWWWWWWWK.....KrrK..
...KKKKKKKKKKKKKKKKKK......KK...
................................
................................
"""

ZEFIROLO_16 = """
................
.KKKKKKK........
.KWWWWWKK.......
.KWddWWKlK......
.KWWWWWKKKK.....
.KWdddWKKKK.....
.KWWWWKbbbbK....
.KWddKbWCCCbK...
.KWWWKbWCCCbK...
.KWddKbCCCCbK...
.KWWWKbCCCCbK...
.KWddWKbbbbKK...
.KWWWWWKKKKrrK..
.KWddddddWKKrrK.
.KWWWWWWWWK.KrrK
.KKKKKKKKKK..KK.
"""

# ---------------------------------------------------------------- toolbar

# A page and an arrow going into a diskette; the greyed copy for the
# disabled button is made from it by disabled().
SAVE = """
KKKK......KKKK..
KWWKK.....KBBK..
KWWKlK....KBBK..
KWWKKKK.KKKBBKKK
KWdddWK.KBBBBBBK
KWWWWWK..KBBBBK.
KWdddWK...KBBK..
KKKKKKKKKKKKKKKK
...KbWWWWWWWWWbK
...KbWddddddWWbK
...KbWWWWWWWWWbK
...KbbbbbbbbbbbK
...KbbbllllllbbK
...KbbblKKlllbbK
...KbbblKKlllbbK
...KKKKKKKKKKKKK
"""

# An arrow leaving through an open door.
CLOSE = """
.KKKKKKKKK......
.KrKYYYYYK......
.KrrKYYYYK......
.KrrrKYYYK......
.KrrrKYYYKK.....
.KrrrKYYYKGK....
.KrrrKKKKKKGK...
.KrYrKGGGGGGGK..
.KrYrKGGGGGGGGK.
.KrrrKKKKKKGGK..
.KrrrKYYYKGGK...
.KrrrKYYYKGK....
.KrrrKYYYKK.....
.KrrKYYYYK......
.KrKYYYYYK......
.KKKKKKKKK......
"""

# ---------------------------------------------------------------- drives

# Drive list pictures, 16 x 11: diskette, hard disk with its green light,
# network drive on a cable, disc drive with a disc, memory chip.
FLOPPY = """
...KKKKKKKKKK...
...KbbllllbbKK..
...KbblKllbbbK..
...KbblKllbbbK..
...KbbllllbbbK..
...KbbbbbbbbbK..
...KbWWWWWWWbK..
...KbWddddWWbK..
...KbWWWWWWWbK..
...KbWWWWWWWbK..
...KKKKKKKKKKK..
"""

HARD = """
................
................
....KKKKKKKKKKK.
...KWWWWWWWWWKK.
..KWWWWWWWWWKdK.
.KKKKKKKKKKKddK.
.KllllllllllKdK.
.KlGGldddddlKdK.
.KllllllllllKK..
.KKKKKKKKKKKK...
................
"""

NETWORK = """
....KKKKKKKKKKK.
...KWWWWWWWWWKK.
..KWWWWWWWWWKdK.
.KKKKKKKKKKKddK.
.KlGGlddddllKdK.
.KllllllllllKK..
.KKKKKKKKKKKK...
......KK........
....KKKKKK......
KKKKKcccccKKKKKK
....KKKKKK......
"""

CDROM = """
.....KKKKKK.....
...KKlWWlllKK...
..KlWWlllllYCK..
..KlWllKKllYCK..
.KlWlllKKlllYCK.
.KKKKKKKKKKKKKK.
.KllllllllllllK.
.KdKKKKKKKKKKdK.
.KllllllllllllK.
.KllllllllGGllK.
.KKKKKKKKKKKKKK.
"""

RAM = """
................
..d.d.d.d.d.d...
..d.d.d.d.d.d...
.KKKKKKKKKKKKK..
.KdddddddddddK..
.KKKWKKKKKKKKK..
.dKKKKKKKKKKKK..
.KKKKKKKKKKKKK..
..d.d.d.d.d.d...
..d.d.d.d.d.d...
................
"""

# ---------------------------------------------------------------- folders

# Folder tree pictures, 16 x 16.
CLOSED_FOLDER = """
................
................
................
.KKKKK..........
KYWYWYKKKKKKKK..
KWYYYYYYYYYYYyK.
KYYYYYYYYYYYYyK.
KYYYYYYYYYYYYyK.
KYYYYYYYYYYYYyK.
KYYYYYYYYYYYYyK.
KYYYYYYYYYYYYyK.
KYYYYYYYYYYYYyK.
KYYYYYYYYYYYYyK.
KyyyyyyyyyyyyyK.
KKKKKKKKKKKKKKK.
................
"""

OPEN_FOLDER = """
................
................
................
.KKKKK..........
KYWYWYKKKKKKKK..
KWYYYYYYYYYYYK..
KYyyyyyyyyyyyK..
KYyyKKKKKKKKKKKK
KYyKWWWWWWWWWWWK
KYyKYYYYYYYYYYK.
KYKYYYYYYYYYYYK.
KYKYYYYYYYYYYK..
KKYYYYYYYYYYYK..
KKKKKKKKKKKKK...
................
................
"""

# The current folder is open like its parents, with a cyan front so it
# stands out in the tree.
CURRENT_FOLDER = """
................
................
................
.KKKKK..........
KYWYWYKKKKKKKK..
KWYYYYYYYYYYYK..
KYyyyyyyyyyyyK..
KYyyKKKKKKKKKKKK
KYyKWWWWWWWWWWWK
KYyKCCCCCCCCCCK.
KYKCCCCCCCCCCCK.
KYKCCCCCCCCCCK..
KKCCCCCCCCCCCK..
KKKKKKKKKKKKK...
................
................
"""


def grid(text, width, height):
    """Turns a picture into rows of palette indices; None is background."""
    rows = text.strip('\n').split('\n')
    assert len(rows) == height, f'{len(rows)} rows, want {height}'
    for row in rows:
        assert len(row) == width, f'row {row!r} is not {width} wide'
    return [[None if ch == '.' else LEGEND[ch] for ch in row] for row in rows]


def side_by_side(*pictures):
    return [sum(rows, []) for rows in zip(*pictures)]


def disabled(picture):
    """The greyed look Windows gives disabled buttons: the outline and line
    work (black and dark grey) turn dark grey over a white copy shifted one
    pixel down and to the right; fills drop out to the background."""
    height, width = len(picture), len(picture[0])
    ink = [[c in (0, DARK_GREY) for c in row] for row in picture]
    out = [[None] * width for _ in range(height)]
    for y in range(height):
        for x in range(width):
            if ink[y][x]:
                out[y][x] = DARK_GREY
            elif x > 0 and y > 0 and ink[y - 1][x - 1]:
                out[y][x] = WHITE
    return out


def packed_rows(picture, bits, value):
    """Bottom-up rows, leftmost pixel in the high bits, padded to 4 bytes."""
    data = b''
    for row in reversed(picture):
        bitstring = ''.join(format(value(c), f'0{bits}b') for c in row)
        bitstring += '0' * (-len(bitstring) % 32)
        data += int(bitstring, 2).to_bytes(len(bitstring) // 8, 'big')
    return data


def colour_table(count):
    """The 16 Windows colours, then (for 256) a 6x6x6 cube and a grey ramp."""
    colours = list(PALETTE)
    if count == 256:
        steps = (0, 51, 102, 153, 204, 255)
        colours += [(r, g, b) for r in steps for g in steps for b in steps]
        colours += [(v, v, v) for v in range(8, 248, 10)]
    assert len(colours) == count
    return b''.join(struct.pack('<4B', b, g, r, 0) for r, g, b in colours)


def info_header(width, height, bits, image_size, colours):
    return struct.pack('<IiiHHIIiiII', 40, width, height, 1, bits, 0,
                       image_size, 0, 0, colours, 0)


def ico(picture):
    """One 4-bpp image with its AND mask (1 = transparent)."""
    size = len(picture)
    pixels = packed_rows(picture, 4, lambda c: 0 if c is None else c)
    mask = packed_rows(picture, 1, lambda c: 1 if c is None else 0)
    body = (info_header(size, size * 2, 4, len(pixels), 16)
            + colour_table(16) + pixels + mask)
    return (struct.pack('<HHH', 0, 1, 1)
            + struct.pack('<BBBBHHII', size, size, 16, 0, 1, 4, len(body), 22)
            + body)


def bmp(picture, bits=4):
    used = {c for row in picture for c in row}
    assert TRANSPARENT not in used, 'the see-through colour is drawn with'
    assert picture[-1][0] is None, 'bottom-left pixel must be background'
    height, width = len(picture), len(picture[0])
    pixels = packed_rows(picture, bits,
                         lambda c: TRANSPARENT if c is None else c)
    colours = 1 << bits
    offset = 14 + 40 + colours * 4
    return (struct.pack('<2sIHHI', b'BM', offset + len(pixels), 0, 0, offset)
            + info_header(width, height, bits, len(pixels), colours)
            + colour_table(colours) + pixels)


def main():
    save = grid(SAVE, 16, 16)
    files = {
        'zefirolo.ico': ico(grid(ZEFIROLO_32, 32, 32)),
        'window.ico': ico(grid(ZEFIROLO_16, 16, 16)),
        'save.bmp': bmp(side_by_side(save, disabled(save))),
        'close.bmp': bmp(grid(CLOSE, 16, 16), bits=8),
        'floppy.bmp': bmp(grid(FLOPPY, 16, 11)),
        'hard.bmp': bmp(grid(HARD, 16, 11)),
        'network.bmp': bmp(grid(NETWORK, 16, 11)),
        'cdrom.bmp': bmp(grid(CDROM, 16, 11)),
        'ram.bmp': bmp(grid(RAM, 16, 11)),
        'openfolder.bmp': bmp(grid(OPEN_FOLDER, 16, 16)),
        'currentfolder.bmp': bmp(grid(CURRENT_FOLDER, 16, 16)),
        'closedfolder.bmp': bmp(grid(CLOSED_FOLDER, 16, 16)),
    }
    here = os.path.dirname(os.path.abspath(__file__))
    out_dir = os.path.join(here, '..', 'src', 'resources', 'art')
    os.makedirs(out_dir, exist_ok=True)
    for name, data in files.items():
        with open(os.path.join(out_dir, name), 'wb') as f:
            f.write(data)
        print(f'{name}: {len(data)} bytes')


if __name__ == '__main__':
    main()
