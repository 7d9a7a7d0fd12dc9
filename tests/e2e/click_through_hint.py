#!/usr/bin/env python3
"""A click on the file list's hint reaches the list below it, as a click on the item itself does.

The real exe under Wine, the real pointer and buttons of the display (xdotool). The pointer rests on an
item of the file list until the list's hint shows below it, over later items; the pointer then moves into
the hint, over a later item, and a button is clicked there. A primary click must select the item under
it and show that file's facts in the labels (read from outside), every time: each row tries it several
times. A secondary click must select nothing: a Down key pressed after it moves on from the file
selected before. (The buttons swapped are tried in-process by the hint window's own test: under Wine a
swap set by another process does not reach the program's input.)

    click_through_hint.py ZEFIROLO_EXE UI_PROBE_EXE
"""
import os
import sys
import tempfile
import time
from dataclasses import dataclass

import driving
from driving import CAPTION, WINE, Failure, run, xdotool

EXE, PROBE = sys.argv[1:3]
FILES = [f"voce{i}.txt" for i in range(9)]  # all fit in the list: no scrolling
X_BUTTON = {"primary": "1", "secondary": "3"}  # the buttons as made, by xdotool's numbers
# The items the pointer rests on, one a try; the hint then covers later ones.
RESTS = [0, 1, 2, 3]


def probe(*args: str) -> list[str]:
    return run(WINE, PROBE, *args)


def facts(index: int) -> list[str]:
    """The labels once file `index` is selected: its name, its type, its size (index + 1 bytes)."""
    return [FILES[index], "", str(index + 1)]


def same_facts(shown: list[str], expected: list[str]) -> bool:
    # The type name is the shell's: not compared.
    return len(shown) == 3 and shown[0] == expected[0] and shown[2] == expected[2]


def wait_for_labels(expected: list[str], what: str) -> None:
    shown: list[str] = []
    for _ in range(200):  # up to about 40 s: the machine is shared
        shown = probe("labels", CAPTION)
        if same_facts(shown, expected):
            return
        time.sleep(0.2)
    raise Failure(f"{what}: the labels show {shown}, not the facts of {expected[0]}")


def wait_for_change(before: list[str]) -> list[str]:
    for _ in range(200):
        shown = probe("labels", CAPTION)
        if shown != before:
            return shown
        time.sleep(0.2)
    raise Failure(f"the labels stayed {before}")


class Program(driving.Program):
    def __init__(self, folder: str):
        super().__init__(EXE, PROBE, folder)
        middles = [self.item(i) for i in (0, 1)]
        self.item_height = middles[1][1] - middles[0][1]
        self.items_top = middles[0][1] - self.item_height // 2

    def item(self, index: int) -> tuple[int, int]:
        x, y = probe("item", CAPTION, "files", str(index))[0].split()
        return int(x), int(y)

    def item_at(self, y: int) -> int:
        return (y - self.items_top) // self.item_height

    def move(self, point: tuple[int, int]) -> None:
        xdotool("mousemove", "--window", self.desktop, str(point[0]), str(point[1]))

    def click(self, button: str) -> None:
        xdotool("click", X_BUTTON[button])

    def rest_until_hint(self, index: int) -> tuple[int, int, int, int]:
        """Rests the pointer on item `index` until the list's hint shows; its rectangle on the screen."""
        self.move((2, 2))  # off the program's window: the hint state starts afresh
        time.sleep(0.3)
        self.move(self.item(index))
        try:
            left, top, right, bottom = map(int, probe("hint")[0].split())
        except Failure:
            raise Failure(f"no hint showed over item {index}") from None
        return left, top, right, bottom


@dataclass
class Row:
    button: str    # the button clicked on the hint
    selects: bool  # whether that click is the primary one


ROWS = [Row("primary", True), Row("secondary", False)]


def run_row(row: Row) -> str:
    with tempfile.TemporaryDirectory(prefix="zefirolo-suggerimento-") as folder:
        for index, name in enumerate(FILES):
            with open(os.path.join(folder, name), "wb") as f:
                f.write(b"x" * (index + 1))
        program = Program(folder)
        try:
            # A file selected the plain way first, so that a click that selects nothing shows.
            program.move(program.item(0))
            time.sleep(0.2)
            program.click("primary")
            wait_for_labels(facts(0), "a primary click on item 0 itself")
            selected = 0
            seen = []
            for attempt, rest in enumerate(RESTS, start=1):
                left, top, right, bottom = program.rest_until_hint(rest)
                # Inside the hint, and over the list: the hint starts at the pointer's x.
                point = (left + 4, (top + bottom) // 2)
                under = program.item_at(point[1])
                # A secondary click is told from none by the Down after it: the item Down selects is
                # not to be the one under the hint.
                useless = (selected,) if row.selects else (selected, selected + 1)
                if not 0 <= under < len(FILES) or under in useless:
                    raise Failure(f"try {attempt}: the hint {left},{top},{right},{bottom} lies over item "
                                  f"{under}, of no use to the test")
                before = probe("labels", CAPTION)
                program.move(point)  # over the hint, which stays: it stands for the list below
                program.click(row.button)
                if row.selects:
                    wait_for_labels(facts(under), f"try {attempt}: a click on the hint over item {under}")
                    selected = under
                else:
                    # The keys come after the click: what Down selects tells what the click did.
                    xdotool("key", "Down")
                    shown = wait_for_change(before)
                    if not same_facts(shown, facts(selected + 1)):
                        raise Failure(f"try {attempt}: after the click on the hint over item {under} and Down, "
                                      f"the labels show {shown}, not the facts of {FILES[selected + 1]}")
                    selected += 1
                seen.append(f"{under}->{selected}")
            if program.process.poll() is not None:
                raise Failure("the program has ended")
            return "hint over item, then selected: " + ", ".join(seen)
        finally:
            program.close()


def main() -> int:
    failed = 0
    for row in ROWS:
        try:
            print(f"PASS  {row.button:10} click  {run_row(row)}", flush=True)
        except Failure as error:
            failed += 1
            print(f"FAIL  {row.button:10} click  {error}", flush=True)
    print(f"{len(ROWS) - failed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
