#!/usr/bin/python3
"""Reads the full-colour icon files and PNG files that the full-colour writer's test left in a folder,
with readers that share no code with Windows or with the program: Pillow for both, and icotool
(icoutils) for the icon files, and compares every pixel's red, green, blue and alpha with what the test
expected of each image.

Each NAME.ico or NAME.png comes with NAME.SIZE.rgba for each image it holds: SIZE x SIZE pixels, four
bytes each (red, green, blue, alpha), top row first.

    check_full_colour_files.py FOLDER
"""
import pathlib
import re
import subprocess
import sys
import tempfile
import warnings

from PIL import Image

from reader_report import folder_and_icotool, report


def expected_images(folder, name):
    """{size: rgba bytes} of the images the file NAME should hold."""
    images = {}
    for path in folder.glob(f"{name}.*.rgba"):
        size = int(path.name.split(".")[-2])
        data = path.read_bytes()
        if len(data) != 4 * size * size:
            raise ValueError(f"{path.name}: {len(data)} bytes for {size} x {size}")
        images[size] = data
    return images


def differences(image, size, rgba):
    if image.size != (size, size):
        return [f"size {image.size}, expected {(size, size)}"]
    got = image.convert("RGBA").tobytes()
    wrong = [i // 4 for i in range(0, len(rgba), 4) if got[i:i + 4] != rgba[i:i + 4]]
    if not wrong:
        return []
    first = wrong[0]
    return [f"{len(wrong)} pixels differ, first ({first % size}, {first // size}): "
            f"{tuple(got[4 * first:4 * first + 4])}, expected {tuple(rgba[4 * first:4 * first + 4])}"]


def check_with_pillow(path, images):
    problems = []
    with warnings.catch_warnings(record=True) as caught:
        warnings.simplefilter("always")
        with Image.open(path) as image:
            wanted_format = "ICO" if path.suffix == ".ico" else "PNG"
            if image.format != wanted_format:
                problems.append(f"read as {image.format}")
            if wanted_format == "PNG":
                image.load()
                (size,) = images
                problems += differences(image, size, images[size])
            else:
                sizes = {(s, s) for s in images}
                if image.info.get("sizes") != sizes:
                    problems.append(f"sizes {image.info.get('sizes')}, expected {sizes}")
                for size, rgba in sorted(images.items()):
                    image.size = (size, size)
                    image.load()
                    problems += [f"{size}: {text}" for text in differences(image, size, rgba)]
        problems += [f"warning: {warning.message}" for warning in caught]
    return problems


def check_with_icotool(icotool, path, images):
    listing = subprocess.run([icotool, "-l", str(path)], capture_output=True, text=True)
    if listing.returncode != 0:
        return [f"icotool -l failed: {listing.stderr.strip()}"]
    wanted = [f"--icon --index={i} --width={size} --height={size} --bit-depth=32 --palette-size=0"
              for i, size in enumerate(images, start=1)]
    if listing.stdout.strip().splitlines() != wanted:
        return [f"icotool -l says {listing.stdout.strip()!r}, expected {wanted!r}"]
    problems = []
    with tempfile.TemporaryDirectory() as folder:
        extract = subprocess.run([icotool, "-x", "-o", folder, str(path)], capture_output=True, text=True)
        if extract.returncode != 0:
            return [f"icotool -x failed: {extract.stderr.strip()}"]
        pictures = sorted(pathlib.Path(folder).glob("*.png"))
        if len(pictures) != len(images):
            return [f"icotool -x gave {len(pictures)} pictures for {len(images)} images"]
        for picture in pictures:
            size = int(re.search(r"_(\d+)x\d+x32\.png$", picture.name)[1])
            with Image.open(picture) as image:
                image.load()
                problems += [f"{size}: {text}" for text in differences(image, size, images[size])]
    return problems


def main():
    folder, icotool = folder_and_icotool(__doc__)
    files = sorted(list(folder.glob("*.ico")) + list(folder.glob("*.png")))
    if not files:
        print(f"no files to check in {folder}", file=sys.stderr)
        return 1
    failed = False
    for path in files:
        # The sizes in the order the file holds them: the icon files' from small to large.
        images = dict(sorted(expected_images(folder, path.stem).items()))
        if not images:
            problems = {"files": [f"no expected images for {path.name}"]}
        else:
            problems = {"Pillow": check_with_pillow(path, images)}
            if path.suffix == ".ico":
                problems["icotool"] = check_with_icotool(icotool, path, images)
        if report(path.name, problems, f"{sorted(images)} read alike by {' and '.join(problems)}"):
            failed = True
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
