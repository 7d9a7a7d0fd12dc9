#!/usr/bin/env python3
"""The real program under Wine, driven by real keys and the real pointer: Ctrl+C on a selected file,
then the menu of the framed icon opened by a right-click and by the keyboard, its items chosen by their
letters. What the clipboard holds is read by another program (ui_probe) and decoded here, with no code
of the program's: the PNG by zlib, the bitmaps by their headers, and compared with the pixels of the
icon file the test program carries.

    icon_ways.py ZEFIROLO_EXE UI_PROBE_EXE COLOURED_PROGRAM COLOURED_ICO
"""
import os
import shutil
import struct
import sys
import tempfile
import time
import zlib

from driving import CAPTION, WINE, Failure, Program, run, windows_path, xdotool

EXE, PROBE, COLOURED_PROGRAM, COLOURED_ICO = sys.argv[1:5]


def ico_pixels(path):
    """(width, height, RGBA bytes top row first) of the first image of an icon file of 32 bits a pixel;
    without alpha, the mask gives it."""
    data = open(path, "rb").read()
    width, height, _, _, _, bits, _, offset = struct.unpack("<BBBBHHII", data[6:22])
    header = struct.unpack("<IiiHHIIiiII", data[offset:offset + 40])
    if bits != 32 or header[4] != 32:
        raise Failure(f"{path}: not an icon of 32 bits a pixel")
    colours = data[offset + header[0]:offset + header[0] + 4 * width * height]
    mask_stride = (width + 31) // 32 * 4
    mask = data[offset + header[0] + 4 * width * height:]
    has_alpha = any(colours[i] for i in range(3, len(colours), 4))
    rgba = bytearray()
    for y in range(height - 1, -1, -1):
        for x in range(width):
            b, g, r, a = colours[4 * (y * width + x):4 * (y * width + x) + 4]
            if not has_alpha:
                a = 0 if mask[y * mask_stride + x // 8] & (0x80 >> (x % 8)) else 255
            rgba += bytes((r, g, b, a))
    return width, height, bytes(rgba)


def png_pixels(data):
    """(width, height, RGBA bytes) of a PNG file of 8-bit RGBA or RGB, not interlaced."""
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise Failure("the PNG format holds no PNG file")
    at, idat = 8, b""
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour_type, _, _, interlace = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        at += 12 + length
    if depth != 8 or colour_type not in (2, 6) or interlace:
        raise Failure(f"PNG of depth {depth}, colour type {colour_type}, interlace {interlace}")
    channels = 4 if colour_type == 6 else 3
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous, at = [], bytearray(stride), 0
    for _ in range(height):
        kind, line = raw[at], bytearray(raw[at + 1:at + 1 + stride])
        at += 1 + stride
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up = previous[i]
            corner = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 0xFF
            elif kind == 2:
                line[i] = (line[i] + up) & 0xFF
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 0xFF
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 0xFF
        rows.append(bytes(line))
        previous = line
    rgba = bytearray()
    for line in rows:
        for x in range(width):
            pixel = line[channels * x:channels * x + channels]
            rgba += pixel if channels == 4 else pixel + b"\xff"
    return width, height, bytes(rgba)


def dib_pixels(data):
    """(width, height, RGBA bytes top row first) of a packed bitmap of 24 or 32 bits a pixel."""
    size, width, height, _, bits = struct.unpack("<IiiHH", data[:16])
    stride = (width * bits + 31) // 32 * 4
    rgba = bytearray()
    for y in range(abs(height)):
        row = y if height < 0 else abs(height) - 1 - y
        line = data[size + row * stride:size + row * stride + stride]
        for x in range(width):
            pixel = line[x * bits // 8:(x + 1) * bits // 8]
            rgba += bytes((pixel[2], pixel[1], pixel[0], pixel[3] if bits == 32 else 255))
    return width, abs(height), bytes(rgba)


def over(image, face):
    width, height, rgba = image
    out = bytearray()
    for i in range(0, len(rgba), 4):
        a = rgba[i + 3]
        out += bytes((rgba[i + c] * a + face[c] * (255 - a) + 127) // 255 for c in range(3)) + b"\xff"
    return width, height, bytes(out)


def differing(got, expected, tolerance=0):
    if got[:2] != expected[:2]:
        return f"size {got[:2]}, expected {expected[:2]}"
    wrong = sum(1 for a, b in zip(got[2], expected[2]) if abs(a - b) > tolerance)
    return f"{wrong} channels differ" if wrong else ""


def check_clipboard(folder, how):
    for name in ("dibv5.bin", "dib.bin", "png.bin"):
        if os.path.exists(os.path.join(folder, name)):
            os.remove(os.path.join(folder, name))
    face_text = run(WINE, PROBE, "clipboard", windows_path(folder))[0]
    face = bytes.fromhex(face_text)
    expected = ico_pixels(COLOURED_ICO)
    for name, decode, wanted, tolerance in (
        ("dibv5.bin", dib_pixels, expected, 0),
        ("dib.bin", dib_pixels, over(expected, face), 1),
        ("png.bin", png_pixels, expected, 0),
    ):
        path = os.path.join(folder, name)
        if not os.path.exists(path):
            raise Failure(f"{how}: the clipboard holds no {name[:-4]}")
        wrong = differing(decode(open(path, "rb").read()), wanted, tolerance)
        if wrong:
            raise Failure(f"{how}: the clipboard's {name[:-4]}: {wrong}")
    print(f"{how}: the clipboard holds the icon in its three formats", flush=True)


def point(*what):
    return run(WINE, PROBE, *what)[0].split()


def check(program, folder):
    names = run(WINE, PROBE, "items", CAPTION, "files")
    x, y = point("item", CAPTION, "files", str(names.index("colorato.exe")))
    xdotool("mousemove", "--window", program.desktop, x, y, "click", "1")
    time.sleep(0.5)
    if run(WINE, PROBE, "labels", CAPTION)[0] != "colorato.exe":
        raise Failure("the click did not select the coloured program")

    run(WINE, PROBE, "empty-clipboard")
    program.keys("ctrl+c")
    check_clipboard(folder, "Ctrl+C")

    # The secondary button on the icon, then "&Copia" by its letter.
    run(WINE, PROBE, "empty-clipboard")
    x, y = point("place", CAPTION, "icon")
    xdotool("mousemove", "--window", program.desktop, x, y, "click", "3")
    try:
        run(WINE, PROBE, "menu")
    except Failure:
        raise Failure("no menu on a right-click on the icon") from None
    program.keys("c")
    run(WINE, PROBE, "no-menu")
    check_clipboard(folder, "the menu's Copia")

    # Shift+F10 opens it from the keyboard; Escape closes it.
    program.keys("shift+F10")
    try:
        run(WINE, PROBE, "menu")
    except Failure:
        raise Failure("no menu on Shift+F10") from None
    program.keys("Escape")
    run(WINE, PROBE, "no-menu")

    # The menu key, then "Scegli &icona..." by its letter: the shell's chooser. Wine's is a stub that
    # shows nothing and chooses nothing; the window goes on as it was.
    program.keys("Menu")
    try:
        run(WINE, PROBE, "menu")
    except Failure:
        raise Failure("no menu on the menu key") from None
    program.keys("i")
    run(WINE, PROBE, "no-menu")
    if not program.alive() or run(WINE, PROBE, "labels", CAPTION)[0] != "colorato.exe":
        raise Failure(f"the chooser changed the window {program.ending()}")
    print("the menu opens by the mouse, Shift+F10 and the menu key", flush=True)


def main() -> int:
    with tempfile.TemporaryDirectory(prefix="zefirolo-vie-") as folder:
        shutil.copy(COLOURED_PROGRAM, os.path.join(folder, "colorato.exe"))
        open(os.path.join(folder, "a.txt"), "wb").close()
        try:
            program = Program(EXE, PROBE, folder)
            try:
                check(program, folder)
            finally:
                program.close()
        except Failure as error:
            print(f"FAIL  {error}")
            return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
