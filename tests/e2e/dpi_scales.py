#!/usr/bin/env python3
"""The window at the display's dpi, as one table: a row per dpi.

Each row sets the prefix's dpi (a program started afterwards takes it up), starts the real exe under
Wine in a folder holding only a program whose icon has 16-colour images of 32, 40, 48 and 64 pixels,
and checks from outside, in the screen's real pixels:
- at start, the placeholder: its one 32-pixel image grown to the large icon of this dpi (32, 40, 48,
  64 pixels), in the middle of the image; at 96 dpi pixel for pixel its own image over the face colour;
- the client area, and every control at its 96-dpi rectangle with each edge scaled; the labels at
  their scaled place, each big enough for its text in the labels' font at this dpi (the wrapped one
  line by line);
- the lists' rows at least as high as their font and their scaled design heights;
- after the file is selected by keys, the icon on the screen: the fixture's image of the scaled
  icon size, drawn unstretched in the middle of the image;
- at 144 dpi, the icon saved by keys: byte for byte the 16-colour icon file of the fixture's 48-pixel
  image, encoded here, and read back by Pillow.
The dpi setting is removed again at the end, whatever happened.

    dpi_scales.py ZEFIROLO_EXE UI_PROBE_EXE FIXTURE_EXE FIXTURE_ICO PLACEHOLDER_ICO
"""
import os
import shutil
import signal
import struct
import sys
import tempfile
import time

import driving
from driving import CAPTION, WINE, Failure, run, windows_path, xdotool

EXE, PROBE, FIXTURE_EXE, FIXTURE_ICO, PLACEHOLDER_ICO = map(os.path.abspath, sys.argv[1:6])
DPIS = (96, 120, 144, 192)
SAVED_AT = 144
DESKTOP_KEY = r"HKCU\Control Panel\Desktop"
FIXTURE_NAME = "icone.exe"

# The 96-dpi layout: name, parent's class, class, text (None: any), left, top, width, height.
CONTROLS = [
    ("DriveComboBox1", "TForm", "ComboBox", None, 8, 8, 145, 19),  # its closed field
    ("DirectoryListBox1", "TForm", "ListBox", None, 8, 29, 145, 81),
    ("FileListBox1", "TForm", "ListBox", None, 8, 112, 145, 137),
    ("Panel1", "TForm", "TPanel", None, 264, 118, 90, 90),
    ("Image1", "TPanel", "TImage", None, 6, 6, 78, 78),
    ("BitBtn1", "TForm", "Button", "&Salva Icona", 160, 216, 89, 25),
    ("CloseBtn", "TForm", "Button", "&Chiudi", 264, 216, 89, 25),
]
# The labels with a fixed text, and the three that show the selected file's facts, top first.
FIXED_LABELS = [
    ("Label5", "Nome del File :", 190, 24),
    ("Label6", "Tipo di File :", 204, 44),
    ("Label7", "Dimensione in Bytes :", 156, 64),
    ("Label4", "Icona", 288, 96),
    ("Label1", "<--Selezionare     un file", 168, 168),
]
VALUE_LABELS = [("lblDisplayName", 280, 24), ("lblTypeName", 280, 44), ("lblSize", 280, 64)]
WRAPPED = ("<--Selezionare     un file", 82)  # the label's text and the width it wraps at, at 96 dpi
CLIENT = (369, 260)
ICON = 32
# Design heights of the rows: folder list, file list, the drive selector's drop-down items.
ROW_HEIGHTS = {"folders": 16, "files": 13, "drives": 13}

STANDARD = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128), (128, 0, 128), (0, 128, 128),
    (128, 128, 128), (192, 192, 192), (255, 0, 0), (0, 255, 0), (255, 255, 0), (0, 0, 255),
    (255, 0, 255), (0, 255, 255), (255, 255, 255),
]


def mul_div(value: int, numerator: int, denominator: int) -> int:
    """Windows' MulDiv: rounded to the nearest, halves away from zero."""
    product = value * numerator
    quotient = (abs(product) + denominator // 2) // denominator
    return quotient if product >= 0 else -quotient


def scaled(value: int, dpi: int) -> int:
    return mul_div(value, dpi, 96)


def probe(*args: str) -> list[str]:
    return run(WINE, PROBE, *args)


def set_dpi(dpi: int) -> None:
    run(WINE, "reg", "add", DESKTOP_KEY, "/v", "LogPixels", "/t", "REG_DWORD", "/d", str(dpi), "/f")


def remove_dpi() -> None:
    run(WINE, "reg", "delete", DESKTOP_KEY, "/v", "LogPixels", "/f", check=False)


# ---- the fixture's images, read from its icon file ----

def icon_images(path: str) -> dict:
    """Size -> (rows, transparent): the pixels (top row first) of (red, green, blue) and the mask's rows
    (True: transparent), from the 4-bit images of an icon file."""
    with open(path, "rb") as f:
        data = f.read()
    _, kind, count = struct.unpack_from("<HHH", data, 0)
    if kind != 1:
        raise Failure(f"{path} is no icon file")
    images = {}
    for entry in range(count):
        width, _, _, _, _, bits, _, offset = struct.unpack_from("<BBBBHHII", data, 6 + 16 * entry)
        header_size, size, _, _, bit_count = struct.unpack_from("<IiiHH", data, offset)
        if bit_count != 4:
            raise Failure(f"the {size}-pixel image of {path} has {bit_count} bits per pixel")
        palette_at = offset + header_size
        palette = [(data[palette_at + 4 * i + 2], data[palette_at + 4 * i + 1], data[palette_at + 4 * i])
                   for i in range(16)]
        row_bytes = ((4 * size + 31) // 32) * 4
        mask_row_bytes = ((size + 31) // 32) * 4
        bits_at = palette_at + 64
        mask_at = bits_at + row_bytes * size
        rows, transparent = [], []
        for y in reversed(range(size)):  # stored bottom row first
            row = data[bits_at + y * row_bytes:bits_at + (y + 1) * row_bytes]
            rows.append([palette[row[x // 2] >> 4 if x % 2 == 0 else row[x // 2] & 15] for x in range(size)])
            mask = data[mask_at + y * mask_row_bytes:mask_at + (y + 1) * mask_row_bytes]
            transparent.append([bool(mask[x // 8] >> (7 - x % 8) & 1) for x in range(size)])
        images[size] = (rows, transparent)
    return images


def fixture_images(path: str) -> dict:
    """Size -> rows (top first) of (red, green, blue), from the 4-bit images of an icon file."""
    return {size: rows for size, (rows, _) in icon_images(path).items()}


def over_face(path: str, face: tuple) -> list:
    """The rows of the one image of an icon file as it shows over the face colour."""
    (rows, transparent), = icon_images(path).values()
    return [[face if clear else rgb for rgb, clear in zip(row, mask)] for row, mask in zip(rows, transparent)]


def icon_file_of(rows: list) -> bytes:
    """The one-image icon file of 16 colours that the program writes for an opaque icon of these
    pixels: directory entry with planes and bit count 0, the image header with the height doubled,
    the standard palette, 4-bit colour rows and 1-bit mask rows, both bottom row first, each padded to
    four bytes."""
    height, width = len(rows), len(rows[0])
    colour_row = ((4 * width + 31) // 32) * 4
    mask_row = ((width + 31) // 32) * 4
    colours = bytearray()
    for row in reversed(rows):
        packed = bytearray(colour_row)
        for x, rgb in enumerate(row):
            packed[x // 2] |= STANDARD.index(rgb) << (4 if x % 2 == 0 else 0)
        colours += packed
    mask = bytes(mask_row * height)  # every pixel opaque
    image_size = 104 + len(colours) + len(mask)
    return (struct.pack("<HHH", 0, 1, 1)
            + struct.pack("<BBBBHHII", width & 255, height & 255, 16, 0, 0, 0, image_size, 22)
            + struct.pack("<IiiHHIIiiII", 40, width, 2 * height, 1, 4, 0, len(colours), 0, 0, 16, 0)
            + b"".join(bytes((blue, green, red, 0)) for red, green, blue in STANDARD)
            + bytes(colours) + mask)


# ---- what the probe sees ----

def word_runs(text: str) -> list[str]:
    """Every run of whole words of `text`, with the spaces between them as they stand."""
    spans, position = [], 0
    for word in text.split():
        start = text.index(word, position)
        spans.append((start, start + len(word)))
        position = start + len(word)
    return [text[spans[i][0]:spans[j][1]] for i in range(len(spans)) for j in range(i, len(spans))]


def wrapped_lines(text: str, width: int, measured: dict) -> list[str]:
    """The lines `text` breaks into at spaces, as many words a line as fit in `width`."""
    words = text.split()
    lines, line = [], words[0]
    position = text.index(words[0]) + len(words[0])
    line_start = text.index(words[0])
    for word in words[1:]:
        start = text.index(word, position)
        candidate = text[line_start:start + len(word)]
        if measured[candidate] > width:
            lines.append(line)
            line, line_start = word, start
        else:
            line = candidate
        position = start + len(word)
    return lines + [line]


def layout() -> dict:
    lines = probe("layout", CAPTION, *word_runs(WRAPPED[0]))
    seen = {"windows": [], "measured": {}}
    for line in lines:
        if line.startswith("window\t"):
            _, parent, kind, rect, extent, text = line.split("\t", 5)
            seen["windows"].append({"parent": parent, "class": kind, "rect": tuple(map(int, rect.split())),
                                    "extent": int(extent), "text": text})
        elif line.startswith("measured\t"):
            _, width, text = line.split("\t", 2)
            seen["measured"][text] = int(width)
        else:
            key, *values = line.split()
            seen[key] = values
    return seen


def find(windows: list, parent: str, kind: str, text=None, index: int = 0):
    found = [w for w in windows if w["parent"] == parent and w["class"] == kind and text in (None, w["text"])]
    found.sort(key=lambda w: w["rect"][1])
    return found[index] if index < len(found) else None


def layout_faults(seen: dict, dpi: int) -> list[str]:
    """The client area, the controls but the labels, and the lists' rows."""
    if int(seen["dpi"][0]) != dpi:
        return [f"the probe sees {seen['dpi'][0]} dpi, not {dpi}: the setting was not taken up"]
    faults = []
    client = tuple(map(int, seen["client"]))
    want = (scaled(CLIENT[0], dpi), scaled(CLIENT[1], dpi))
    if client != want:
        faults.append(f"client area {client[0]} x {client[1]}, not {want[0]} x {want[1]}")
    lists = {"DirectoryListBox1": 0, "FileListBox1": 1}
    for name, parent, kind, text, left, top, width, height in CONTROLS:
        window = find(seen["windows"], parent, kind, text, lists.get(name, 0))
        want = (scaled(left, dpi), scaled(top, dpi), scaled(left + width, dpi), scaled(top + height, dpi))
        if window is None:
            faults.append(f"{name}: no {kind} in the {parent}")
        elif window["rect"] != want:
            faults.append(f"{name} at {window['rect']}, not {want}")
    regular_line = int(seen["line-height"][3])
    heights = row_heights(seen)
    for listname, design in ROW_HEIGHTS.items():
        need = max(regular_line, scaled(design, dpi))
        if heights[listname] < need:
            faults.append(f"{listname} rows {heights[listname]} px high, not at least {need} "
                          f"(font {regular_line}, design {design})")
    return faults


def row_heights(seen: dict) -> dict:
    return dict(zip(seen["item-height"][0::2], map(int, seen["item-height"][1::2])))


def label_faults(seen: dict, dpi: int, values_only: bool = False) -> list[str]:
    """Each label (or only those of the file's facts) at its scaled place and big enough for the text
    it shows, in the labels' font."""
    faults = []
    windows = seen["windows"]
    bold_line = int(seen["line-height"][1])
    fixed_texts = {text for _, text, _, _ in FIXED_LABELS}
    labels = [(name, find(windows, "TForm", "Static", text), left, top) for name, text, left, top in FIXED_LABELS]
    values = sorted((w for w in windows if w["class"] == "Static" and w["text"] not in fixed_texts),
                    key=lambda w: w["rect"][1])
    if len(values) != len(VALUE_LABELS):
        faults.append(f"{len(values)} value labels, not {len(VALUE_LABELS)}")
    if values_only:
        labels = []
    labels += [(name, window, left, top) for (name, left, top), window in zip(VALUE_LABELS, values)]
    for name, window, left, top in labels:
        if window is None:
            faults.append(f"{name}: no label with its text")
            continue
        l, t, r, b = window["rect"]
        if (l, t) != (scaled(left, dpi), scaled(top, dpi)):
            faults.append(f"{name} at ({l}, {t}), not ({scaled(left, dpi)}, {scaled(top, dpi)})")
        if window["text"] == WRAPPED[0]:
            lines = wrapped_lines(WRAPPED[0], scaled(WRAPPED[1], dpi), seen["measured"])
            need = (max(seen["measured"][line] for line in lines), bold_line * len(lines))
            shown = f"{len(lines)} lines"
        else:
            need, shown = (window["extent"], bold_line), repr(window["text"])
        if r - l < need[0] or b - t < need[1]:
            faults.append(f"{name} is {r - l} x {b - t}; its text ({shown}) needs {need[0]} x {need[1]}")
    return faults


def layout_seen(seen: dict) -> str:
    heights = row_heights(seen)
    return (f"client {seen['client'][0]} x {seen['client'][1]}, rows {heights['folders']}/{heights['files']}/"
            f"{heights['drives']} for a {seen['line-height'][3]}-px font")


def screen_image() -> tuple:
    """The image's client area on the screen: its width, height, face colour and rows of pixels."""
    lines = probe("pixels", CAPTION)
    width, height = map(int, lines[0].split()[1:])
    face = lines[1].split()[1]
    pixels = [[tuple(int(row[i:i + 2], 16) for i in range(x * 6, x * 6 + 6, 2)) for x in range(width)]
              for row in lines[2:2 + height]]
    return width, height, tuple(int(face[i:i + 2], 16) for i in (0, 2, 4)), pixels


def ink_box(pixels: list, face: tuple):
    """(left, top, right, bottom) of the pixels other than the face colour; None where there are none."""
    drawn = [(x, y) for y, row in enumerate(pixels) for x, rgb in enumerate(row) if rgb != face]
    if not drawn:
        return None
    return (min(x for x, _ in drawn), min(y for _, y in drawn),
            max(x for x, _ in drawn) + 1, max(y for _, y in drawn) + 1)


def placeholder_faults(dpi: int) -> tuple[list, str]:
    """The placeholder at start: its picture grown to this dpi's large icon, in the middle of the image;
    at 96 dpi its own pixels."""
    width, height, face, pixels = screen_image()
    own = over_face(PLACEHOLDER_ICO, face)
    size = scaled(ICON, dpi)
    left, top = (width - size) // 2, (height - size) // 2
    own_box = ink_box(own, face)
    # Its picture's edges where a 32-pixel picture grown to `size` puts them, give or take a pixel of
    # the loader's rounding.
    want = tuple(origin + edge * size / ICON for origin, edge in zip((left, top, left, top), own_box))
    box = ink_box(pixels, face)
    seen = f"placeholder {box} in {width} x {height}"
    if box is None:
        return ["at start the image shows no placeholder"], seen
    faults = []
    if any(abs(edge - wanted) > 1 for edge, wanted in zip(box, want)):
        faults.append(f"at start the placeholder's picture spans {box}, not about "
                      f"{tuple(round(edge) for edge in want)} ({size} pixels in the middle)")
    if dpi == 96 and [row[left:left + size] for row in pixels[top:top + size]] != own:
        faults.append(f"at 96 dpi the placeholder at ({left}, {top}) is not its own 32-pixel image")
    return faults, seen


def icon_faults(dpi: int, images: dict) -> tuple[list, str]:
    """Where the icon shows in the image, and which of the fixture's images it is."""
    width, height, face_rgb, pixels = screen_image()
    box = ink_box(pixels, face_rgb)
    if box is None:
        return ["the image shows no icon"], ""
    left, top, right, bottom = box
    size = (right - left, bottom - top)
    picture = [row[left:right] for row in pixels[top:bottom]]
    which = next((f"the fixture's {s}-pixel image" for s, rows in images.items() if rows == picture),
                 "none of the fixture's images")
    seen = f"{size[0]} x {size[1]} at ({left}, {top}) in {width} x {height}, {which}"
    want_size = scaled(ICON, dpi)
    want_place = ((width - want_size) // 2, (height - want_size) // 2)
    faults = []
    if size != (want_size, want_size) or (left, top) != want_place:
        faults.append(f"the icon shows {seen}; wanted {want_size} x {want_size} at {want_place}")
    elif images.get(want_size) != picture:
        faults.append(f"the icon shows {seen}; wanted the fixture's {want_size}-pixel image")
    return faults, seen


def saved_faults(path: str, rows: list) -> tuple[list, str]:
    want = icon_file_of(rows)
    for _ in range(50):  # the file is written after the dialog closes
        if os.path.exists(path) and os.path.getsize(path) >= len(want):
            break
        time.sleep(0.2)
    if not os.path.exists(path):
        return ["no file was saved"], ""
    with open(path, "rb") as f:
        got = f.read()
    faults = []
    if got != want:
        first = next((i for i, (a, b) in enumerate(zip(got, want)) if a != b), min(len(got), len(want)))
        entry = f"{got[6]} x {got[7]}" if len(got) >= 8 else "no directory entry"
        faults.append(f"the saved file ({len(got)} bytes, {entry}) differs from the "
                      f"{len(want)}-byte 16-colour file of the {len(rows)}-pixel image from byte {first} on "
                      f"({part_of_icon_file(first, len(rows))})")
    from PIL import Image
    image = Image.open(path)
    read = [list(image.convert("RGB").getdata())[y * image.size[0]:(y + 1) * image.size[0]]
            for y in range(image.size[1])]
    if image.format != "ICO" or image.size != (len(rows), len(rows)) or read != rows:
        faults.append(f"Pillow reads a {image.format} of {image.size}"
                      f"{'' if read == rows else ' that is not the fixture image'}")
    return faults, f"saved {len(got)} bytes, Pillow reads {image.size[0]} x {image.size[1]}"


def part_of_icon_file(offset: int, size: int) -> str:
    colour_end = 126 + ((4 * size + 31) // 32) * 4 * size
    for end, part in ((6, "header"), (22, "directory entry"), (62, "image header"), (126, "palette"),
                      (colour_end, "colour bits")):
        if offset < end:
            return part
    return "mask bits"


# ---- a row ----

class Program(driving.Program):
    """The program started in `folder`, its window up, the desktop holding the keyboard and the
    pointer resting inside the window's frame (the keys reach it only then), away from any hint."""

    def __init__(self, folder: str):
        super().__init__(EXE, PROBE, folder)
        left, _, _, bottom = map(int, probe("rect", CAPTION)[0].split()[:4])
        xdotool("mousemove", "--window", self.desktop, str(left + 2), str(bottom - 2))
        time.sleep(0.2)


def run_row(dpi: int, images: dict) -> tuple[list, list]:
    """The faults found at `dpi`, and what was seen."""
    set_dpi(dpi)
    faults, seen = [], []
    program = None
    with tempfile.TemporaryDirectory(prefix="zefirolo-dpi-") as folder:
        shutil.copy(FIXTURE_EXE, os.path.join(folder, FIXTURE_NAME))
        try:
            program = Program(folder)
            start = layout()
            faults += layout_faults(start, dpi) + label_faults(start, dpi)
            seen.append(layout_seen(start))
            found, shown = placeholder_faults(dpi)
            faults += found
            seen.append(shown)
            # The file selected by keys: Tab from the folder list to the file list, Down.
            program.keys("Tab", "Tab", "Down")
            for _ in range(10):
                after = layout()
                if any(w["text"] == FIXTURE_NAME for w in after["windows"]):
                    break
                time.sleep(0.3)
            else:
                raise Failure("selecting the file by keys showed no name")
            faults += [f"after the selection, {fault}" for fault in label_faults(after, dpi, values_only=True)]
            found, shown = icon_faults(dpi, images)
            faults += found
            seen.append(f"icon {shown}")
            if dpi == SAVED_AT:
                target = os.path.join(folder, "salvata.ico")
                program.keys("alt+s")
                probe("wait", "Save As")
                time.sleep(0.5)
                program.keys("ctrl+a")
                program.type(windows_path(target))
                program.keys("Return")
                found, shown = saved_faults(target, images[scaled(ICON, dpi)])
                faults += found
                seen.append(shown)
            code = program.close()
            if code != 0:
                faults.append(f"exit code {code} at the close")
            seen.append("closed, exit code 0" if code == 0 else f"closed, exit code {code}")
        except Failure as failure:
            faults.append(str(failure))
        finally:
            if program and program.process.poll() is None:
                program.process.kill()
                program.process.wait()
    return faults, seen


def main() -> int:
    # Ended from outside (a test's time running out), the table still removes the setting.
    signal.signal(signal.SIGTERM, lambda number, frame: sys.exit(f"ended by signal {number}"))
    images = fixture_images(FIXTURE_ICO)
    failed = 0
    try:
        for dpi in DPIS:
            started = time.monotonic()
            faults, seen = run_row(dpi, images)
            took = f"{time.monotonic() - started:.1f} s"
            if faults:
                failed += 1
                print(f"FAIL  dpi {dpi:3}  {len(faults)} faults ({took}); seen: {'; '.join(seen)}", flush=True)
                for fault in faults:
                    print(f"        {fault}", flush=True)
            else:
                print(f"PASS  dpi {dpi:3}  {'; '.join(seen)} ({took})", flush=True)
    finally:
        remove_dpi()
    print(f"{len(DPIS) - failed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
