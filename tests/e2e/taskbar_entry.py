#!/usr/bin/env python3
"""The program's taskbar entry, on a Wine desktop that shows a taskbar: the entry exists and stands for
the application's window, titled Zefirolo; minimising the main window (by its title bar's button, found
by asking the window where it is) leaves only the entry; a click on the entry brings the window back at
its place with the focus where it was; closing from the entry's menu ends the program with exit code 0.

    taskbar_entry.py ZEFIROLO_EXE UI_PROBE_EXE
"""
import os
import re
import subprocess
import sys
import tempfile
import time

from driving import CAPTION, WINE, Failure, Program, run, xdotool

EXE, PROBE = sys.argv[1:3]
DESKTOP = "Taskbar"
# The probe looks at the windows of that desktop.
os.environ["ZEFIROLO_DESKTOP"] = DESKTOP
APP_DEFAULTS = "HKCU\\Software\\Wine\\AppDefaults\\" + os.path.basename(EXE)


def probe(*args: str) -> str:
    return run(WINE, PROBE, *args)[0]


def reg(*args: str) -> None:
    subprocess.run([WINE, "reg", *args, "/f"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def click(program: Program, point: str, button: str = "1") -> None:
    x, y = point.split()
    xdotool("mousemove", "--window", program.desktop, x, y)
    time.sleep(0.2)
    xdotool("click", button)
    time.sleep(0.8)


def check(program: Program) -> None:
    try:
        button = probe("taskbar")
    except Failure:
        raise Failure("the program has no taskbar button") from None
    print(f"taskbar button at {button}", flush=True)
    # The button stands for the application's window, titled with the application's title.
    if not any(re.fullmatch(r'TApplication "Zefirolo" .*', line) for line in run(WINE, PROBE, "tree")):
        raise Failure("no application window titled Zefirolo")
    before = probe("rect", CAPTION)
    print(f"window: {before}", flush=True)
    # The focus moves to the file list, to be found there again after the restore.
    xdotool("key", "--delay", "150", "Tab", "Tab")
    focus = probe("focus", CAPTION)

    try:
        minimise = probe("minimise-button", CAPTION)
    except Failure:
        raise Failure("the window's hit test shows no minimise button") from None
    click(program, minimise)
    minimised = probe("rect", CAPTION)
    print(f"after minimise: {minimised}", flush=True)
    if "hidden" not in minimised:
        raise Failure("the main window still shows")
    try:
        probe("taskbar")
    except Failure:
        raise Failure("the taskbar button went with the window") from None

    click(program, button)
    restored = probe("rect", CAPTION)
    print(f"after a click on the taskbar button: {restored}", flush=True)
    if restored != before:
        raise Failure("the window did not come back at its place")
    after = probe("focus", CAPTION)
    if after != focus:
        raise Failure(f"the focus was on '{focus}', now on '{after}'")

    # The taskbar button's menu: Close ends the program.
    click(program, button, "3")
    # The key goes to the menu only once it is up: under load it can take longer than the click's pause.
    try:
        run(WINE, PROBE, "menu")
    except Failure:
        raise Failure("no menu came up on a right click of the taskbar button") from None
    # The desktop gives the key to the foreground thread, which is not always the taskbar's when its
    # menu comes up: a key that left the menu up reached another window, and is pressed again (the
    # program itself has no part in the menu until it is sent the Close).
    for _ in range(3):
        xdotool("key", "--delay", "150", "c")
        try:
            code = program.process.wait(timeout=3)
            break
        except subprocess.TimeoutExpired:
            if subprocess.run([WINE, PROBE, "menu"], capture_output=True).returncode != 0:
                break  # the menu went: the program should end
    try:
        code = program.process.wait(timeout=10)
    except subprocess.TimeoutExpired:
        # A menu still up was not closed by the key: it did not reach the menu, or named no item there.
        menu = "still up" if subprocess.run([WINE, PROBE, "menu"], capture_output=True).returncode == 0 else "gone"
        raise Failure(f"the program did not end by the Close of the taskbar button's menu (the menu is {menu})") from None
    print(f"exit code {code}", flush=True)
    if code != 0:
        raise Failure(f"exit code {code}")


def main() -> int:
    # A desktop of its own with a taskbar, for this program only.
    reg("add", "HKCU\\Software\\Wine\\Explorer\\Desktops", "/v", DESKTOP, "/d", "1024x768")
    reg("add", f"HKCU\\Software\\Wine\\Explorer\\Desktops\\{DESKTOP}", "/v", "EnableShell", "/t", "REG_DWORD",
        "/d", "1")
    reg("add", APP_DEFAULTS + "\\Explorer", "/v", "Desktop", "/d", DESKTOP)
    try:
        with tempfile.TemporaryDirectory(prefix="zefirolo-barra-") as folder:
            open(os.path.join(folder, "a.txt"), "wb").close()
            program = Program(EXE, PROBE, folder, desktop=DESKTOP)
            try:
                check(program)
            finally:
                if program.alive():
                    program.process.kill()
                    program.process.wait()
    except Failure as error:
        print(f"FAIL  {error}")
        return 1
    finally:
        reg("delete", APP_DEFAULTS)
    return 0


if __name__ == "__main__":
    sys.exit(main())
