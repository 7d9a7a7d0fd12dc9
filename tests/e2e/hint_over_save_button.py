#!/usr/bin/env python3
"""The real program under Wine: the real pointer, moved on the display, comes to rest on the Save
button; the hint "Per salvare l'icona" must appear and then go again by itself.

    hint_over_save_button.py ZEFIROLO_EXE UI_PROBE_EXE
"""
import os
import sys
import tempfile
import time

from driving import CAPTION, WINE, Failure, Program, run, xdotool

EXE, PROBE = sys.argv[1:3]


def check(program: Program) -> None:
    try:
        x, y = run(WINE, PROBE, "place", CAPTION, "&Salva Icona")[0].split()
    except Failure:
        raise Failure("the Save button did not appear") from None
    # Wine draws every window of the session into one X window, its virtual desktop; desktop
    # coordinates are relative to it.
    xdotool("mousemove", "--window", program.desktop, "2", "2")
    time.sleep(0.3)
    xdotool("mousemove", "--window", program.desktop, x, y)
    try:
        run(WINE, PROBE, "hint-shown", "Per salvare l'icona")
    except Failure as error:
        raise Failure(f"no hint over the Save button ({error})") from None
    print("hint shown", flush=True)
    try:
        run(WINE, PROBE, "hint-hidden")
    except Failure:
        raise Failure("the hint did not go") from None
    print("hint gone", flush=True)


def main() -> int:
    with tempfile.TemporaryDirectory(prefix="zefirolo-suggerimento-") as folder:
        open(os.path.join(folder, "a.txt"), "wb").close()
        try:
            program = Program(EXE, PROBE, folder)
            try:
                check(program)
            finally:
                program.close()
        except Failure as error:
            print(f"FAIL  {error}")
            return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
