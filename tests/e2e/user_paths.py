#!/usr/bin/env python3
"""The user's paths through the real program, as one table.

Each row starts the real exe under Wine in a fixture folder of its own, does one action of the window
the way a user does it (the mouse, or the keyboard: Alt+letter from a control, Enter or Space on the
focused button, Tab), and checks what the user then sees (the labels, the lists, the message box's
text, read from outside) and what stays on disk (the target's bytes, no stray file). Every row ends by
closing the program, which must still be running and must end with exit code 0.

    user_paths.py ZEFIROLO_EXE UI_PROBE_EXE FILE_HOLDER_EXE
"""
import os
import re
import subprocess
import sys
import tempfile
import time
from dataclasses import dataclass, field
from typing import Callable, Optional

import driving
from driving import CAPTION, WINE, Failure, letters_on_keys, run, windows_path, xdotool

EXE, PROBE, HOLDER = sys.argv[1:4]
TITLE = "Zefirolo"
# Where the keyboard focus is after n Tabs from the start (the folder list).
TABS = {"folders": 0, "drives": 1, "files": 2, "close": 3, "save": 4}
BUTTON_TEXT = {"save": "&Salva Icona", "close": "&Chiudi"}


def probe(*args: str, check: bool = True) -> list[str]:
    return run(WINE, PROBE, *args, check=check)


def probe_ok(*args: str) -> bool:
    return subprocess.run([WINE, PROBE, *args], capture_output=True).returncode == 0


def probe_utf8(*args: str) -> list[str]:
    """The probe's texts in UTF-8: each in its own letters, whatever the ANSI code page."""
    return run(WINE, PROBE, "--utf8", *args, encoding="utf-8")


class Program(driving.Program):
    """The program started in `folder`, with its window up and the desktop holding the keyboard."""

    def __init__(self, folder: str):
        self.folder = folder
        self.holders: list[subprocess.Popen] = []  # other programs holding files open
        super().__init__(EXE, PROBE, folder)

    def click_at(self, point: list[str], double: bool = False) -> None:
        x, y = point[0].split()
        xdotool("mousemove", "--window", self.desktop, x, y)
        time.sleep(0.2)
        xdotool("click", *(["--repeat", "2", "--delay", "80"] if double else []), "1")
        time.sleep(0.4)

    def click(self, control: str) -> None:
        self.click_at(probe("place", CAPTION, BUTTON_TEXT.get(control, control)))

    def click_item(self, listname: str, index: int, double: bool = False) -> None:
        self.click_at(probe("item", CAPTION, listname, str(index)), double)

    def focus(self, control: str) -> None:
        """Tab from the start of the window (the folder list) to `control`."""
        if TABS[control]:
            self.keys(*["Tab"] * TABS[control])

    def release_holders(self) -> None:
        for holder in self.holders:
            holder.kill()
            holder.wait()
        self.holders.clear()


# ---- the actions, each by every way a user reaches it ----

def press(program: Program, button: str, way: str) -> None:
    """Presses the Save or Close button: by a click, by Alt+letter from a control, by Enter or Space
    on the focused button."""
    letter = "s" if button == "save" else "c"
    if way == "click":
        program.click(button)
    elif way.startswith("alt from "):
        program.focus(way.removeprefix("alt from "))
        program.keys(f"alt+{letter}")
    elif way in ("enter", "space"):
        program.focus(button)
        program.keys("Return" if way == "enter" else "space")
    else:
        raise ValueError(way)


def type_file_name(program: Program, text: str) -> None:
    """Types `text` over the Save As dialog's file name field, and reads it back: a path typed wrong
    would make the row test something else."""
    program.keys("End", "shift+Home")
    program.type(text)
    focus = probe_utf8("focus", "Save As")
    shown = focus[0].split(" ", 1)[1] if focus and " " in focus[0] else None
    if shown != text:
        raise Failure(f"typed {text!r}, the file name field shows {shown!r}")


def save_as(program: Program, way: str, target: str, confirm_replace: bool = False) -> None:
    press(program, "save", way)
    if not probe_ok("wait", "Save As"):
        raise Failure(f"the Save As dialog did not open ({way})")
    time.sleep(0.5)
    type_file_name(program, windows_path(target))
    program.keys("Return")
    if confirm_replace:
        # The platform's own question before replacing a file: answered yes.
        time.sleep(0.8)
        program.keys("alt+y")


# The Save As dialog's file types, in its order: the name each shows, the extension a name typed without
# one gets, and what the saved file must be.
SAVE_TYPES = [("Icons[*.ico]", "ico"), ("Icons, full colour, every size[*.ico]", "ico"), ("PNG image[*.png]", "png")]


def save_as_type(program: Program, target: str, type_index: int) -> None:
    """Saves through the Save As dialog by keys only: Alt+T to the type list, Down to the type (the list
    proposes the first one in a new run), Alt+N back to the name, the name typed, Enter."""
    press(program, "save", "alt from files")
    if not probe_ok("wait", "Save As"):
        raise Failure("the Save As dialog did not open")
    time.sleep(0.5)
    program.keys("alt+t", *["Down"] * type_index)
    focus = probe_utf8("focus", "Save As")
    shown = focus[0].split(" ", 1)[1] if focus and " " in focus[0] else None
    if shown != SAVE_TYPES[type_index][0]:
        raise Failure(f"the type list shows {shown!r}, not {SAVE_TYPES[type_index][0]!r}")
    program.keys("alt+n")
    type_file_name(program, windows_path(target))
    program.keys("Return")


def stored_text_icon() -> bytes:
    """The icon a text file's type stores, as icoutils extract it: Wine's shell names the first icon group
    of its shell32.dll for a text file (a type without a DefaultIcon of its own), read here from the
    prefix's copy that the program's build runs against."""
    folder = "syswow64" if os.environ.get("ZEFIROLO_TARGET") == "win32" else "system32"
    shell32 = os.path.join(os.environ["WINEPREFIX"], "drive_c", "windows", folder, "shell32.dll")
    listing = subprocess.run(["wrestool", "-l", "-t", "14", shell32], capture_output=True, text=True).stdout
    first = re.search(r"--name=('[^']*'|\d+)", listing)
    if not first:
        raise Failure(f"wrestool lists no icon group in {shell32}")
    extracted = subprocess.run(["wrestool", "-x", "-t", "14", f"--name={first[1].strip(chr(39))}", shell32],
                               capture_output=True).stdout
    if not extracted:
        raise Failure(f"wrestool extracts nothing of {shell32}")
    return extracted


def icon_images(data: bytes) -> list:
    """[(directory entry without its offset, image bytes)] of an icon file."""
    import struct
    _, kind, count = struct.unpack_from("<HHH", data)
    if kind != 1:
        raise Failure("not an icon file")
    images = []
    for i in range(count):
        entry = data[6 + 16 * i:22 + 16 * i]
        size, offset = struct.unpack_from("<II", entry, 8)
        images.append((entry[:12], data[offset:offset + size]))
    return images


def read_saved_type(path: str, type_index: int) -> str:
    """The file saved as the type: the 16-colour icon of 32 pixels, read by Pillow; the full-colour icon,
    image for image the icon the text file's type stores, as wrestool extracts it; the PNG, that icon's
    largest image, stored as PNG, byte for byte."""
    if type_index == 0:
        return read_by_pillow(path)
    with open(path, "rb") as saved_file:
        saved = saved_file.read()
    stored = icon_images(stored_text_icon())
    if type_index == 1:
        ours = icon_images(saved)
        if ours != stored:
            raise Failure(f"{len(ours)} images unlike the {len(stored)} stored ones (entries or bytes differ)")
        return f"wrestool: the {len(stored)} stored images, image for image"
    largest = max(stored, key=lambda image: ((image[0][0] or 256) * (image[0][1] or 256), image[0][6]))
    if not largest[1].startswith(b"\x89PNG"):
        raise Failure("the stored icon's largest image is no PNG")
    if saved != largest[1]:
        raise Failure(f"{len(saved)} bytes, not the {len(largest[1])} of the stored PNG")
    return f"wrestool: the stored PNG of {len(saved)} bytes, byte for byte"


def select_first_file(program: Program, way: str) -> None:
    if way == "click":
        program.click_item("files", 0)
    else:
        program.focus("files")
        program.keys("Down")


# ---- the table ----

@dataclass
class Row:
    name: str
    files: dict = field(default_factory=dict)   # fixture: name -> bytes (a name ending in / is a folder)
    act: Callable = lambda program, folder: None
    labels: Optional[list] = None               # name, type, size after the action
    message: object = None                      # the error box's text (or the texts allowed); None: no box may show
    on_disk: object = None                      # the folder's files afterwards: name -> bytes, a length,
                                                # or None for any content (or a function of the folder
                                                # giving them)
    items: Optional[tuple] = None               # (list, items) after the action
    ends_program: bool = False                  # the action itself closes the program
    check: Optional[Callable] = None            # a last look at the folder; raises Failure
    code_page_bound: bool = False               # names outside ASCII, or paths past what the ANSI forms
                                                # carry: what the code page of the run changes


PLACEHOLDER_LENGTH = 766
LETTER = b"una lettera\n"


def rows() -> list[Row]:
    table: list[Row] = []
    # Selecting a file shows its facts.
    for way in ("click", "keys"):
        table.append(Row(f"select a file by {way}", {"lettera.txt": LETTER},
                         lambda p, f, way=way: select_first_file(p, way),
                         labels=["lettera.txt", None, str(len(LETTER))]))
    # Names in other scripts, which the ANSI code page may not spell: each item shows its own file.
    table.append(Row("select each file named in other scripts", OTHER_SCRIPTS, select_each_shows_its_own,
                     code_page_bound=True))
    # Saving the placeholder, by every way to the Save button.
    save_ways = ["click", "enter", "space"] + [f"alt from {c}" for c in TABS]
    for way in save_ways:
        table.append(Row(f"save by {way}", {"a.txt": b"a"},
                         lambda p, f, way=way: save_as(p, way, f + "/nuova"),
                         on_disk={"a.txt": b"a", "nuova.ico": PLACEHOLDER_LENGTH}))
    # A selected file's icon saved, the file chosen and the save done by keys only.
    table.append(Row("select and save by keys", {"lettera.txt": LETTER},
                     lambda p, f: (select_first_file(p, "keys"), save_as(p, "alt from files", f + "/sua")),
                     on_disk={"lettera.txt": LETTER, "sua.ico": PLACEHOLDER_LENGTH},
                     check=lambda f: read_by_pillow(f + "/sua.ico")))
    # Each file type chosen in the dialog by keys, a file's icon saved under a name typed without an
    # extension: the file gets the type's extension and holds what the type says.
    for index, (type_name, extension) in enumerate(SAVE_TYPES):
        table.append(Row(f"save as {type_name.split('[')[0]} by keys", {"lettera.txt": LETTER},
                         lambda p, f, index=index: (select_first_file(p, "keys"), save_as_type(p, f + "/scelta", index)),
                         on_disk={"lettera.txt": LETTER, f"scelta.{extension}": PLACEHOLDER_LENGTH if index == 0 else None},
                         check=lambda f, index=index, extension=extension: read_saved_type(f"{f}/scelta.{extension}",
                                                                                           index)))
    # Closing, by every way to the Close button, and Alt+F4.
    for way in ["click", "enter", "space"] + [f"alt from {c}" for c in TABS]:
        table.append(Row(f"close by {way}", {"a.txt": b"a"},
                         lambda p, f, way=way: press(p, "close", way), ends_program=True))
    for control in TABS:
        table.append(Row(f"close by alt+F4 from {control}", {"a.txt": b"a"},
                         lambda p, f, control=control: (p.focus(control), p.keys("alt+F4")), ends_program=True))
    # Esc and Enter away from the buttons press nothing.
    table.append(Row("esc and enter press nothing", {"a.txt": b"a"},
                     lambda p, f: (p.keys("Escape"), p.focus("files"), p.keys("Return", "Escape")),
                     labels=["....", "....", "...."]))
    # Opening a folder: a double click, or Enter on it.
    for way in ("click", "keys"):
        table.append(Row(f"open a folder by {way}", {"dentro/": None, "dentro/interno.txt": b"x", "fuori.txt": b"y"},
                         lambda p, f, way=way: open_folder(p, "dentro", way), items=("files", ["interno.txt"])))
    # Past MAX_PATH: a file whose full path is 267 characters, and a folder of 267 opened, its file
    # selected; each shows its own facts.
    for way in ("click", "keys"):
        table.append(Row(f"select a file of a 267-character path by {way}", {LONG_FILE: LETTER},
                         lambda p, f, way=way: select_first_file(p, way),
                         labels=[LONG_FILE, TEXT_TYPE, str(len(LETTER))], code_page_bound=True))
        table.append(Row(f"open a folder of a 267-character path by {way}",
                         {LONG_FOLDER + "/": None, LONG_FOLDER + "/interno.txt": LETTER, "fuori.txt": b"y"},
                         lambda p, f, way=way: (open_folder(p, LONG_FOLDER, way), select_first_file(p, "keys")),
                         items=("files", ["interno.txt"]), labels=["interno.txt", TEXT_TYPE, str(len(LETTER))],
                         code_page_bound=True))
    # Picking a drive: from the open drop-down with the mouse, or by its letter on the keyboard.
    def pick_drive_c(p: Program, f: str, way: str) -> None:
        if way == "click":
            p.click("drives")
            p.click_at(probe("dropped", "0"))
        else:
            p.focus("drives")
            p.keys("c")
    for way in ("click", "keys"):
        table.append(Row(f"pick a drive by {way}", {"a.txt": b"a"},
                         lambda p, f, way=way: pick_drive_c(p, f, way), items=("folders", ["C:\\"])))
    # Replacing keeps what a user expects of replacing: the file a link names gets the bytes, the link
    # stays a link; a hidden file stays hidden.
    table.append(Row("save onto a symbolic link", {"vera.ico": b"vecchio"},
                     lambda p, f: (os.symlink("vera.ico", f + "/collegamento.ico"),
                                   save_as(p, "click", f + "/collegamento.ico", confirm_replace=True)),
                     check=link_followed))
    table.append(Row("save onto a hidden file", {"nascosta.ico": b"vecchio"},
                     lambda p, f: (hide(f + "/nascosta.ico"), save_as(p, "alt from files", f + "/nascosta.ico",
                                                                           confirm_replace=True)),
                     on_disk={"nascosta.ico": PLACEHOLDER_LENGTH}, check=still_hidden))
    # Every save error, by a click and by Alt+S: shown, and the program goes on; the target as it was
    # and no file left behind.
    for way in ("click", "alt from files"):
        table.append(Row(f"save into a missing folder by {way}", {"a.txt": b"a"},
                         lambda p, f, way=way: save_as(p, way, f + "/mancante/x.ico"),
                         message="Cannot create file {folder}\\mancante\\x.ico.", on_disk={"a.txt": b"a"}))
        table.append(Row(f"save onto a read-only file by {way}", {"x.ico": b"vecchio"},
                         lambda p, f, way=way: (os.chmod(f + "/x.ico", 0o444),
                                                save_as(p, way, f + "/x.ico", confirm_replace=True)),
                         message="Cannot create file {folder}\\x.ico.", on_disk={"x.ico": b"vecchio"}))
        table.append(Row(f"save onto a held file by {way}", {"x.ico": b"vecchio"},
                         lambda p, f, way=way: held_save(p, f, way),
                         message="Cannot create file {folder}\\x.ico.", on_disk={"x.ico": b"vecchio"}))
        table.append(Row(f"save an empty capture by {way}", {},
                         lambda p, f, way=way: (p.focus("files"), p.keys("BackSpace"), save_as(p, way, f + "/vuota")),
                         message="Icon image is not valid.", on_disk={}))
        table.append(Row(f"save the capture of a vanished file by {way}", {"sparita.txt": b"via"},
                         lambda p, f, way=way: (os.remove(f + "/sparita.txt"), select_first_file(p, "click"),
                                                save_as(p, way, f + "/sparita")),
                         # The 64-bit shell gives no icon for it (the capture is empty); the 32-bit one
                         # gives a handle that holds no usable bitmap.
                         message=("Icon image is not valid.", "Bitmap image is not valid."), on_disk={}))
        table.append(Row(f"save onto a full disk by {way}", {},
                         lambda p, f, way=way: full_disk_save(p, f, way),
                         message="Stream write error.", on_disk=None))
    # Paths in other scripts and up to the longest the dialog takes: the file lands at the exact path
    # chosen, or the error box names that path in its own letters.
    for way in ("click", "alt from files"):
        table.append(Row(f"save into a folder in another script by {way}", {f"{CYRILLIC}/": None},
                         lambda p, f, way=way: save_as(p, way, f"{f}/{CYRILLIC}/{CYRILLIC_NAME}"),
                         on_disk={f"{CYRILLIC}/{CYRILLIC_NAME}.ico": PLACEHOLDER_LENGTH}, code_page_bound=True))
    cyrillic_file = f"{CYRILLIC}/{CYRILLIC_NAME}.ico"
    table.append(Row("save onto a read-only file in another script", {cyrillic_file: b"vecchio"},
                     lambda p, f: (os.chmod(f"{f}/{cyrillic_file}", 0o444),
                                   save_as(p, "enter", f"{f}/{cyrillic_file}", confirm_replace=True)),
                     message=f"Cannot create file {{folder}}\\{CYRILLIC}\\{CYRILLIC_NAME}.ico.",
                     on_disk={cyrillic_file: b"vecchio"}, code_page_bound=True))
    greek_file = f"{GREEK}/{GREEK_NAME}.ico"
    table.append(Row("save to a path of more than 260 bytes", {f"{GREEK}/": None},
                     lambda p, f: save_as(p, "space", f"{f}/{GREEK}/{GREEK_NAME}"),
                     on_disk={greek_file: PLACEHOLDER_LENGTH}, check=lambda f: measure(f"{f}/{greek_file}"),
                     code_page_bound=True))
    table.append(Row("save onto a read-only file at a path of more than 260 bytes", {greek_file: b"vecchio"},
                     lambda p, f: (os.chmod(f"{f}/{greek_file}", 0o444),
                                   save_as(p, "alt from folders", f"{f}/{greek_file}", confirm_replace=True)),
                     message=f"Cannot create file {{folder}}\\{GREEK}\\{GREEK_NAME}.ico.",
                     on_disk={greek_file: b"vecchio"}, code_page_bound=True))
    table.append(Row("save to a typed path of 260 characters", {},
                     lambda p, f: (os.makedirs(os.path.dirname(long_target(f))), save_as(p, "click", long_target(f))),
                     on_disk=lambda f: {os.path.relpath(long_target(f), f): PLACEHOLDER_LENGTH},
                     check=lambda f: measure(long_target(f)), code_page_bound=True))
    # A file of such a path: the replace question is asked; declined, and the dialog cancelled, the file
    # stays byte for byte and nothing shows; confirmed, it is replaced. Each way of cancelling once.
    # (Not at 260 characters: once Wine's dialog has asked its question about such a path, the 32-bit
    # build gets the path back with the question's text after it, a fault of Wine's at its MAX_PATH.)
    for cancel in ("escape", "the cancel button", "alt+F4"):
        table.append(Row(f"replace a file of more than 260 bytes: declined, cancelled by {cancel}, confirmed",
                         {greek_file: b"vecchio"},
                         lambda p, f, cancel=cancel: replace_declined_then_confirmed(p, f"{f}/{greek_file}", cancel),
                         on_disk={greek_file: PLACEHOLDER_LENGTH}, code_page_bound=True))
    return table


def open_folder(p: Program, name: str, way: str) -> None:
    """Opens the subfolder `name` of the folder list: a double click on it, or the arrow keys and Enter."""
    index = probe("items", CAPTION, "folders").index(name)
    if way == "click":
        p.click_item("folders", index, double=True)
    else:
        p.keys(*["Down"] * (index - int(folder_index(p))), "Return")


# The fixture folder's path as the program sees it: the temporary folder, "zefirolo-" and eight letters.
FIXTURE_LENGTH = len(windows_path(os.path.join(tempfile.gettempdir(), "zefirolo-" + "x" * 8)))
LONG_PATH = 267
LONG_FILE = "l" * (LONG_PATH - FIXTURE_LENGTH - 1 - 4) + ".txt"
LONG_FOLDER = "c" * (LONG_PATH - FIXTURE_LENGTH - 1)
TEXT_TYPE = "Text Document"


CYRILLIC = "\u0414\u043e\u043a\u0443\u043c\u0435\u043d\u0442\u044b"  # Документы
CYRILLIC_NAME = "\u0442\u0435\u043a\u0441\u0442"                      # текст
# A folder of 100 Greek letters and a name of "abc" and 60 more: as a full path, under 260 characters
# and more than 260 bytes in UTF-8. (Few letters in all: each takes a key of its own, see driving.py.)
GREEK = "\u03b1" * 100
GREEK_NAME = "abc" + "\u03c9" * 60
TYPED_PATH = 260  # the longest path Wine's dialog takes: past it, it ends the process (a fault of Wine's)


def long_target(folder: str) -> str:
    """The host path of a file whose Windows path is TYPED_PATH characters, in folders of its own in
    `folder` (a host name has at most 255 bytes)."""
    name = "lungo.ico"
    room = TYPED_PATH - len(windows_path(folder)) - 2 - len(name)  # the first and the last backslash
    parts = []
    while room > 0:
        part = min(room, 200)
        if room - part == 1:
            part -= 1  # leaves room for one more backslash and a letter
        parts.append("c" * part)
        room -= part + (1 if room > part else 0)
    return os.path.join(folder, *parts, name)


def measure(path: str) -> str:
    shown = windows_path(path)
    return f"the path is {len(shown)} characters, {len(shown.encode())} bytes in UTF-8"


def cancel_dialog(p: Program, way: str) -> None:
    if way == "escape":
        p.keys("Escape")
    elif way == "the cancel button":
        p.click_at(probe("place", "Save As", "Cancel"))
    elif way == "alt+F4":
        p.keys("alt+F4")
    else:
        raise ValueError(way)


def replace_declined_then_confirmed(p: Program, target: str, cancel: str) -> None:
    with open(target, "rb") as f:
        old = f.read()
    save_as(p, "click", target)
    question = " ".join(probe_utf8("question", "Save As"))
    if "already exists" not in question:
        raise Failure(f"the dialog asked {question!r}, not whether to replace the file")
    p.keys("alt+n")
    cancel_dialog(p, cancel)
    if not probe_ok("gone", "Save As"):
        raise Failure(f"the dialog stayed after {cancel}")
    if not probe_ok("quiet", TITLE, "800"):
        raise Failure(f"after the cancel a message box says {probe_utf8('message', TITLE)}")
    with open(target, "rb") as f:
        if f.read() != old:
            raise Failure("the declined file changed")
    save_as(p, "alt from files", target, confirm_replace=True)


# Each of a size of its own, so that the size shown tells which file an item reached.
OTHER_SCRIPTS = {"abc.txt": b"1", "\u03b1bc.txt": b"22", "\u65e5\u672c\u8a9e.txt": b"333", "\u03a9mega.txt": b"4444"}


def select_each_shows_its_own(p: Program, folder: str) -> None:
    items = probe("items", CAPTION, "files")
    if len(items) != len(OTHER_SCRIPTS):
        raise Failure(f"the file list shows {items}")
    sizes = set()
    for index, text in enumerate(items):
        p.click_item("files", index)
        name, _, size = probe("labels", CAPTION)[:3]
        if name != text or size not in {str(len(b)) for b in OTHER_SCRIPTS.values()}:
            raise Failure(f"item {index} ({text!r}) shows {name!r} of {size} bytes")
        sizes.add(size)
    if len(sizes) != len(OTHER_SCRIPTS):
        raise Failure(f"the items reached only the files of sizes {sorted(sizes)}")


def link_followed(folder: str) -> str:
    link = os.path.join(folder, "collegamento.ico")
    if not os.path.islink(link) or os.readlink(link) != "vera.ico":
        raise Failure("the link was replaced by a file")
    size = os.path.getsize(os.path.join(folder, "vera.ico"))
    if size != PLACEHOLDER_LENGTH:
        raise Failure(f"the file the link names holds {size} bytes")
    if sorted(os.listdir(folder)) != ["collegamento.ico", "vera.ico"]:
        raise Failure(f"the folder holds {sorted(os.listdir(folder))}")
    return "the link names the new bytes"


def read_by_pillow(path: str) -> str:
    """The saved icon read by Pillow, a reader that shares no code with Windows: 32 x 32, with its mask."""
    from PIL import Image
    image = Image.open(path)
    if image.format != "ICO" or image.size != (32, 32):
        raise Failure(f"Pillow reads a {image.format} of {image.size}")
    opaque = sum(1 for (_, _, _, alpha) in image.convert("RGBA").getdata() if alpha == 255)
    if not 0 < opaque < 1024:
        raise Failure(f"{opaque} opaque pixels: the mask was lost")
    return f"Pillow: 32 x 32, {opaque} opaque pixels"


def hide(path: str) -> None:
    """Hides the fixture with Windows' own attrib. Once, under load, the attributes it printed right after
    lacked the H (or were not printed), and the row failed before the program was asked anything: it is
    tried three times."""
    for _ in range(3):
        subprocess.run([WINE, "cmd", "/c", "attrib", "+h", windows_path(path)], check=True, capture_output=True)
        if is_hidden(path):
            return
        time.sleep(0.5)
    raise Failure(f"the fixture could not be hidden: attrib shows {attributes(path)!r}")


def attributes(path: str) -> str:
    """What attrib prints of the file."""
    return subprocess.run([WINE, "cmd", "/c", "attrib", windows_path(path)], capture_output=True,
                          text=True).stdout.strip()


def is_hidden(path: str) -> bool:
    return "H" in attributes(path).split(windows_path(path))[0]


def still_hidden(folder: str) -> str:
    if not is_hidden(os.path.join(folder, "nascosta.ico")):
        raise Failure("the replaced file is no longer hidden")
    return "still hidden"


def folder_index(p: Program) -> int:
    """The selected item of the folder list: the current folder's, after a build."""
    names = probe("items", CAPTION, "folders")
    for i, name in enumerate(names):
        if name == os.path.basename(p.folder):
            return i
    raise Failure(f"the current folder is not among {names}")


def held_save(p: Program, folder: str, way: str) -> None:
    holder = subprocess.Popen([WINE, HOLDER, windows_path(folder + "/x.ico")], stdout=subprocess.PIPE, text=True)
    p.holders.append(holder)
    if holder.stdout.readline().strip() != "held":
        raise Failure("the holder could not open the file")
    save_as(p, way, folder + "/x.ico", confirm_replace=True)


FULL_DISK = None


def full_disk_save(p: Program, folder: str, way: str) -> None:
    save_as(p, way, FULL_DISK + "/pieno")


def check_message(p: Program, expected) -> str:
    try:
        text = "\n".join(probe_utf8("message", TITLE))
    except Failure:
        raise Failure("no message box showed") from None
    allowed = [e.format(folder=windows_path(p.folder)) for e in ((expected,) if isinstance(expected, str) else expected)]
    if text not in allowed:
        raise Failure(f"the message box says {text!r}, not {' or '.join(map(repr, allowed))}")
    # Its OK button takes the Enter key; then the window goes on.
    p.keys("Return")
    if not probe_ok("quiet", TITLE, "1000"):
        raise Failure("the message box did not close")
    return text


def fill_disk(path: str) -> None:
    try:
        with open(os.path.join(path, "riempi"), "wb") as filler:
            while True:
                filler.write(b"\0" * 512)
                filler.flush()
    except OSError:
        pass  # full


def on_disk(folder: str) -> dict:
    found = {}
    for root, dirs, files in os.walk(folder):
        for name in files:
            path = os.path.join(root, name)
            with open(path, "rb") as f:
                found[os.path.relpath(path, folder)] = f.read()
    return found


def matches(expected: dict, found: dict) -> bool:
    if set(expected) != set(found):
        return False
    return all(want is None or (found[n] == want if isinstance(want, bytes) else len(found[n]) == want)
               for n, want in expected.items())


def make_fixture(folder: str, files: dict) -> None:
    for name, content in files.items():
        path = os.path.join(folder, name)
        if name.endswith("/"):
            os.makedirs(path, exist_ok=True)
        else:
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "wb") as f:
                f.write(content)


def run_row(row: Row) -> str:
    with tempfile.TemporaryDirectory(prefix="zefirolo-") as folder:
        make_fixture(folder, row.files)
        program = Program(folder)
        try:
            row.act(program, folder)
            if row.ends_program:
                code = program.process.wait(timeout=15)
                if code != 0:
                    raise Failure(f"exit code {code}")
                if not probe_ok("gone", CAPTION):
                    raise Failure("the window still shows after the program ended")
                return "ended, exit code 0, window gone"
            seen = []
            if row.message:
                seen.append("message " + check_message(program, row.message).replace(windows_path(folder), "..."))
            elif not probe_ok("quiet", TITLE, "800"):
                raise Failure(f"a message box says {probe_utf8('message', TITLE)}")
            if row.labels:
                labels = probe("labels", CAPTION)
                if any(want is not None and want != got for want, got in zip(row.labels, labels)):
                    raise Failure(f"the labels show {labels}, not {row.labels}")
                seen.append("labels " + " | ".join(label if len(label) <= 40 else label[:20] + f"...({len(label)})"
                                                    for label in labels))
            if row.items:
                listname, want = row.items
                got = probe("items", CAPTION, listname)
                if (listname == "files" and got != want) or (listname == "folders" and got[:len(want)] != want):
                    raise Failure(f"the {listname} list shows {got}, not {want}")
                seen.append(f"{listname} {got[:3]}")
            program.release_holders()
            if row.on_disk is not None:
                found = on_disk(folder)
                if not matches(row.on_disk(folder) if callable(row.on_disk) else row.on_disk, found):
                    raise Failure(f"on disk: { {n: len(b) for n, b in found.items()} }")
                seen.append(f"files {sorted(found)}")
            if row.check:
                seen.append(row.check(folder))
            if not program.alive():
                raise Failure(program.ending())
            code = program.close()
            if code != 0:
                raise Failure(f"exit code {code} at the close")
            return "; ".join(seen + ["closed, exit code 0"])
        except Failure as failure:
            # A probe that finds no window says only that: whether the program had ended tells more.
            ended = program.ending()
            if not ended or row.ends_program or ended == str(failure):
                raise
            raise Failure(f"{failure}; {ended}") from None
        finally:
            program.release_holders()
            if program.alive():
                program.process.kill()
                program.process.wait()


def main() -> int:
    global FULL_DISK
    only = os.environ.get("ZEFIROLO_ROWS")
    # Set for a second run under another code page: the rows that do not depend on it ran in the first.
    code_page_rows_only = os.environ.get("ZEFIROLO_CODE_PAGE_ROWS_ONLY") == "1"
    with tempfile.TemporaryDirectory(prefix="zefirolo-pieno-") as full:
        mounted = subprocess.run(["mount", "-t", "tmpfs", "-o", "size=16k", "zefirolo-full", full]).returncode == 0
        FULL_DISK = full
        failed = 0
        table = [r for r in rows() if (mounted or "full disk" not in r.name) and (not only or re.search(only, r.name))
                 and (r.code_page_bound or not code_page_rows_only)]
        if not mounted:
            print("no tmpfs could be mounted: the full-disk rows are left out")
        if code_page_rows_only:
            print("only the rows that depend on the code page")
        # Every row runs under the code page of this run (tools/test.sh runs the table again under UTF-8).
        print(f"ANSI code page {probe('codepage')[0]}")
        try:
            with letters_on_keys(CYRILLIC + CYRILLIC_NAME + GREEK + GREEK_NAME):
                for row in table:
                    if "full disk" in row.name:
                        for name in os.listdir(full):
                            os.remove(os.path.join(full, name))
                        fill_disk(full)
                    try:
                        seen = run_row(row)
                        if "full disk" in row.name:
                            left = sorted(set(os.listdir(full)) - {"riempi"})
                            if left:
                                raise Failure(f"left on the full disk: {left}")
                        print(f"PASS  {row.name:45}  {seen}", flush=True)
                    except Exception as error:  # one row's failure is reported and the table goes on
                        failed += 1
                        print(f"FAIL  {row.name:45}  {error}", flush=True)
        finally:
            if mounted:
                subprocess.run(["umount", full])
    print(f"{len(table) - failed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
