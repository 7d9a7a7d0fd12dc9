#!/usr/bin/env python3
"""Takes a screenshot of the window for the README (tools/screenshot.sh runs it in a Wine session), at
the screen's scale DPI (96 is 100 %, 144 is 150 %): Wine gives every program started while the
prefix's LogPixels is set that DPI. With --save, the Save As dialog instead, its list of file types
open, and then the selected file's icon saved in full colour at every size, its images laid side by
side over a chequered ground (which shows their transparency) in SIZES_PNG. With --menu, the window
with the icon's menu open (Shift+F10).

    screenshot.py ZEFIROLO_EXE UI_PROBE_EXE OUTPUT_PNG [DPI] [--save SIZES_PNG | --menu]
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time

from PIL import Image, ImageGrab

exe, probe, output = (os.path.abspath(a) for a in sys.argv[1:4])
dpi = int(sys.argv[4]) if len(sys.argv) > 4 else 96
sizes_output = os.path.abspath(sys.argv[6]) if len(sys.argv) > 6 and sys.argv[5] == "--save" else None
with_menu = len(sys.argv) > 5 and sys.argv[5] == "--menu"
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


def strip_copy(source: str, target: str) -> None:
    """The program as a user has it: without the build's debugging sections, which the package leaves out."""
    strip = "x86_64-w64-mingw32-strip" if shutil.which("x86_64-w64-mingw32-strip") else None
    if strip:
        subprocess.run([strip, "-o", target, source], check=True)
    else:
        shutil.copy(source, target)


# A user's own folder in the prefix's drive, with files of the sizes a user's have.
user_folder = os.path.join(os.environ["WINEPREFIX"], "drive_c", "users", "Giulia")
with tempfile.TemporaryDirectory() as scratch:
    folder = os.path.join(user_folder, "Documenti")
    shutil.rmtree(user_folder, ignore_errors=True)
    os.makedirs(folder)
    os.mkdir(os.path.join(folder, "Fatture"))
    os.mkdir(os.path.join(folder, "Ricette"))
    letter = "Cara Anna,\r\nti scrivo da Bologna, dove il tempo è bello e la pasta è ancora meglio.\r\n"
    files = [("appunti.txt", "comprare il pane\r\nchiamare la nonna\r\n" * 40),
             ("lettera ad Anna.txt", letter * 25),
             ("spese di casa.csv", "mese;affitto;luce;gas\r\n" + "gennaio;650;48;92\r\n" * 60)]
    for name, text in files:
        with open(os.path.join(folder, name), "w", encoding="cp1252", newline="") as f:
            f.write(text)
    # The program itself among them, so that its icon shows.
    strip_copy(exe, os.path.join(folder, "Zefirolo.exe"))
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
        shown = caption
        if sizes_output:
            # Save As, and its file types dropped down.
            subprocess.run(["xdotool", "key", "--delay", "300", "alt+s"], check=True)
            ask("wait", "Save As")
            time.sleep(0.5)
            subprocess.run(["xdotool", "key", "--delay", "300", "alt+t", "alt+Down"], check=True)
            time.sleep(1)
            shown = "Save As"
        left, top, right, bottom = (int(v) for v in ask("rect", shown).split()[:4])
        if with_menu:
            # The menu pops up from the icon's frame and may reach past the window.
            subprocess.run(["xdotool", "key", "shift+F10"], check=True)
            time.sleep(1)
            menu = [int(v) for v in ask("menu-rect").split()]
            left, top = min(left, menu[0]), min(top, menu[1])
            right, bottom = max(right, menu[2]), max(bottom, menu[3])
        geometry = subprocess.run(["xdotool", "getwindowgeometry", "--shell", desktop], check=True,
                                  capture_output=True, text=True).stdout
        origin = dict(line.split("=") for line in geometry.split())
        x, y = int(origin["X"]), int(origin["Y"])
        screen = ImageGrab.grab(xdisplay=os.environ["DISPLAY"])
        # The dropped list of types reaches below the dialog: three rows more.
        below = 3 * 16 + 8 if sizes_output else 0
        screen.crop((x + left, y + top, x + right, y + bottom + below)).save(output)
        print(f"{output}: {right - left} x {bottom + below - top}")
        if sizes_output:
            # The list closed, the second type chosen, then a name typed without an extension.
            saved = os.path.join(scratch, "salvata")
            subprocess.run(["xdotool", "key", "--delay", "400", "F4", "Home", "Down", "alt+n", "End", "shift+Home"],
                           check=True)
            time.sleep(0.4)
            subprocess.run(["xdotool", "type", "--delay", "30", "Z:" + saved.replace("/", "\\")], check=True)
            time.sleep(0.4)
            subprocess.run(["xdotool", "key", "Return"], check=True)
            for _ in range(50):
                if os.path.exists(saved + ".ico"):
                    break
                time.sleep(0.2)
            time.sleep(0.5)
            icon = Image.open(saved + ".ico")
            images = [icon.ico.getimage(size).convert("RGBA") for size in sorted(icon.info["sizes"])]
            gap = 16
            strip = Image.new("RGBA", (sum(i.width for i in images) + gap * (len(images) + 1),
                                       max(i.height for i in images) + 2 * gap))
            for cell_y in range(0, strip.height, 8):
                for cell_x in range(0, strip.width, 8):
                    shade = (255, 255, 255, 255) if (cell_x + cell_y) // 8 % 2 == 0 else (204, 204, 204, 255)
                    strip.paste(shade, (cell_x, cell_y, cell_x + 8, cell_y + 8))
            left = gap
            for image in images:
                strip.alpha_composite(image, (left, strip.height - gap - image.height))
                left += image.width + gap
            strip.save(sizes_output)
            print(f"{sizes_output}: {[i.size for i in images]}")
    finally:
        set_dpi(None)
        if with_menu:
            subprocess.run(["xdotool", "key", "Escape"])
            time.sleep(0.3)
        subprocess.run(["xdotool", "key", "alt+F4"])
        try:
            program.wait(timeout=10)
        except subprocess.TimeoutExpired:
            program.kill()
        shutil.rmtree(user_folder, ignore_errors=True)
