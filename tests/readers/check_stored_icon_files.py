#!/usr/bin/python3
"""Checks the files that the stored-icon test left in a folder against an extraction that shares no
code with the program: each NAME.ico must be, image for image, the icon stored in NAME.source at the
index NAME.index names, as icoutils extract it (wrestool -x -t 14 for a module's group, the file itself
for an icon file): the same count, each directory entry the same but for where its image starts, and
each image's bytes the same. Each NAME.png must be the largest of those images (the first of the
largest area, and of the most bits among those): the stored PNG byte for byte, or else the image's
pixels as icotool and Pillow read them.

    check_stored_icon_files.py FOLDER
"""
import io
import pathlib
import re
import struct
import subprocess
import sys
import tempfile

from PIL import Image

from reader_report import folder_and_icotool, report

PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"


def images_of(ico):
    """[(entry without its offset, image bytes)] of an icon file's bytes."""
    reserved, kind, count = struct.unpack_from("<HHH", ico)
    if reserved != 0 or kind != 1:
        raise ValueError("not an icon file")
    images = []
    for i in range(count):
        entry = ico[6 + 16 * i:22 + 16 * i]
        size, offset = struct.unpack_from("<II", entry, 8)
        images.append((entry[:12], ico[offset:offset + size]))
    return images


def group_names(module):
    listing = subprocess.run(["wrestool", "-l", "-t", "14", str(module)], capture_output=True, text=True)
    return re.findall(r"--name=('[^']*'|\d+)", listing.stdout)


def stored_icon(source, index):
    """The icon file icoutils extract of the icon stored at `index` in `source`."""
    data = source.read_bytes()
    if data[:2] != b"MZ":
        return data
    names = group_names(source)
    if index >= 0:
        name = names[index] if index < len(names) else None
    else:
        name = str(-index) if str(-index) in names else None
    if name is None:
        raise ValueError(f"wrestool finds no group {index} among {names}")
    extracted = subprocess.run(["wrestool", "-x", "-t", "14", f"--name={name.strip(chr(39))}", str(source)],
                               capture_output=True)
    if extracted.returncode != 0 or not extracted.stdout:
        raise ValueError(f"wrestool extracts nothing of group {name}")
    return extracted.stdout


def largest(images):
    def width(entry):
        return entry[0] or 256

    best = None
    for i, (entry, _) in enumerate(images):
        area = width(entry) * (entry[1] or 256)
        bits = struct.unpack_from("<H", entry, 6)[0]
        if best is None or area > best[0] or (area == best[0] and bits > best[1]):
            best = (area, bits, i)
    return best[2]


def check_icon_file(saved, expected):
    ours, theirs = images_of(saved), images_of(expected)
    if len(ours) != len(theirs):
        return [f"{len(ours)} images, the stored icon holds {len(theirs)}"]
    problems = []
    for i, ((entry, data), (wanted_entry, wanted_data)) in enumerate(zip(ours, theirs)):
        if entry != wanted_entry:
            problems.append(f"image {i + 1}: entry {entry.hex()}, stored {wanted_entry.hex()}")
        if data != wanted_data:
            problems.append(f"image {i + 1}: {len(data)} bytes unlike the {len(wanted_data)} stored")
    return problems


def check_png(icotool, saved, expected):
    theirs = images_of(expected)
    chosen = largest(theirs)
    entry, data = theirs[chosen]
    if data.startswith(PNG_SIGNATURE):
        return [] if saved == data else [f"{len(saved)} bytes, not the {len(data)} of the stored PNG"]
    with tempfile.TemporaryDirectory() as folder:
        icon = pathlib.Path(folder) / "stored.ico"
        icon.write_bytes(expected)
        subprocess.run([icotool, "-x", f"--index={chosen + 1}", "-o", folder, str(icon)], check=True,
                       capture_output=True)
        (picture,) = pathlib.Path(folder).glob("*.png")
        with Image.open(picture) as wanted, Image.open(io.BytesIO(saved)) as got:
            if got.format != "PNG":
                return [f"read as {got.format}"]
            if got.size != wanted.size:
                return [f"size {got.size}, the largest stored is {wanted.size}"]
            if got.convert("RGBA").tobytes() != wanted.convert("RGBA").tobytes():
                return ["pixels unlike the largest stored image's"]
    return []


def main():
    folder, icotool = folder_and_icotool(__doc__)
    files = sorted(list(folder.glob("*.ico")) + list(folder.glob("*.png")))
    if not files:
        print(f"no files to check in {folder}", file=sys.stderr)
        return 1
    failed = False
    for path in files:
        source = folder / f"{path.stem}.source"
        index = int((folder / f"{path.stem}.index").read_text())
        try:
            expected = stored_icon(source, index)
            if path.suffix == ".ico":
                problems = {"wrestool/icotool": check_icon_file(path.read_bytes(), expected)}
            else:
                problems = {"wrestool/icotool/Pillow": check_png(icotool, path.read_bytes(), expected)}
        except (ValueError, OSError, struct.error, subprocess.CalledProcessError) as error:
            problems = {"files": [str(error)]}
        if report(path.name, problems, f"the stored icon of {source.name}, index {index}, image for image"):
            failed = True
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
