#!/usr/bin/env python3
"""Takes a screenshot of the window for the README (tools/screenshot.sh runs it in a Wine session), at
the screen's scale DPI (96 is 100 %, 144 is 150 %): Wine gives every program started while the
prefix's LogPixels is set that DPI.

    screenshot.py ZEFIROLO_EXE UI_PROBE_EXE OUTPUT_PNG [DPI]
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time

from PIL import ImageGrab

exe, probe, output = (os.path.abspath(a) for a in sys.argv[1:4])
dpi = int(sys.argv[4]) if len(sys.argv) > 4 else 96
wine = os.environ.get("ZEFIROLO_WINE", "/usr/lib/wine/wine64")
caption = "      Zefirolo e cattura icona"


desktop_key = r"HKCU\Control Panel\Desktop"


def ask(*args: str) -> str:
    return subprocess.run([wine, probe, *args], check=True, capture_output=True, text=True).stdout.strip()


def set_dpi(value: int | None) -> None:
    """Sets the DPI the next programs start with; None: the prefix's own again."""
    command = ["reg", "add", desktop_key, "/v", "LogPixels", "/t", "REG_DWORD", "/d", str(value), "/f"] \
        if value else ["reg", "delete", desktop_key, "/v", "LogPixels", "/f"]
    subprocess.run([wine, *command], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=value is not None)


with tempfile.TemporaryDirectory() as scratch:
    folder = os.path.join(scratch, "Esempi")
    os.mkdir(folder)
    # A few files of the kinds a user looks at; the program itself among them, so that its icon shows.
    shutil.copy(exe, os.path.join(folder, "Zefirolo.exe"))
    for name, text in [("appunti.txt", "appunti\n"), ("lettera.txt", "una lettera\n"), ("foto.bmp", "")]:
        with open(os.path.join(folder, name), "w") as f:
            f.write(text)
    os.mkdir(os.path.join(folder, "Documenti"))
    # Kept while the shot is taken: the probe, started anew for each question, sees the window at the
    # program's DPI.
    set_dpi(dpi)
    program = subprocess.Popen([wine, exe], cwd=folder)
    try:
        ask("wait", caption)
        desktop = subprocess.run(["xdotool", "search", "--name", "Wine desktop"], check=True,
                                 capture_output=True, text=True).stdout.split()[0]
        subprocess.run(["xdotool", "windowfocus", "--sync", desktop], stderr=subprocess.DEVNULL)
        time.sleep(0.5)
        # Into the file list, and down to the program itself.
        subprocess.run(["xdotool", "key", "--delay", "200", "Tab", "Tab", "Home", "End"], check=True)
        time.sleep(1.5)
        left, top, right, bottom = (int(v) for v in ask("rect", caption).split()[:4])
        geometry = subprocess.run(["xdotool", "getwindowgeometry", "--shell", desktop], check=True,
                                  capture_output=True, text=True).stdout
        origin = dict(line.split("=") for line in geometry.split())
        x, y = int(origin["X"]), int(origin["Y"])
        screen = ImageGrab.grab(xdisplay=os.environ["DISPLAY"])
        screen.crop((x + left, y + top, x + right, y + bottom)).save(output)
        print(f"{output}: {right - left} x {bottom - top}")
    finally:
        set_dpi(None)
        subprocess.run(["xdotool", "key", "alt+F4"])
        try:
            program.wait(timeout=10)
        except subprocess.TimeoutExpired:
            program.kill()
