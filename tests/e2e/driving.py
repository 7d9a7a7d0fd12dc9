"""What the end-to-end tables share: commands run with their output read, real input through xdotool,
and the real program started in a folder and ended as a user ends it (Alt+F4)."""
import contextlib
import ctypes
import os
import subprocess
import tempfile
import time

WINE = os.environ.get("ZEFIROLO_WINE", "/usr/lib/wine/wine64")
CAPTION = "      Zefirolo e cattura icona"


class Failure(Exception):
    pass


def run(*command: str, check: bool = True, encoding: str | None = None) -> list[str]:
    """The command's output lines (read in `encoding`, else the locale's); a failure of it raises Failure
    unless `check` is off."""
    done = subprocess.run(command, capture_output=True, text=True, encoding=encoding, errors="replace")
    if check and done.returncode != 0:
        raise Failure(f"{' '.join(command[1:3])}: exit {done.returncode} {done.stdout.strip()}")
    return [line.rstrip("\r") for line in done.stdout.splitlines()]


def xdotool(*args: str) -> None:
    subprocess.run(["xdotool", *args], check=True)


@contextlib.contextmanager
def letters_on_keys(letters: str):
    """Puts the letters that the X keyboard map lacks on free keys while it lasts, two a key (the second
    with Shift). xdotool types such a letter by mapping a spare key to it for a moment, and Wine, told
    of each change of the map, loses some of the letters that come meanwhile (the more, the slower
    the program runs); a letter already on a key is typed as any other. Made before the program
    starts, so that Wine reads the map with them."""
    x11 = ctypes.CDLL("libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XGetKeyboardMapping.restype = ctypes.POINTER(ctypes.c_ulong)
    x11.XGetKeyboardMapping.argtypes = [ctypes.c_void_p, ctypes.c_ubyte, ctypes.c_int, ctypes.POINTER(ctypes.c_int)]
    x11.XChangeKeyboardMapping.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int,
                                           ctypes.POINTER(ctypes.c_ulong), ctypes.c_int]
    x11.XDisplayKeycodes.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_int)]
    x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
    x11.XFree.argtypes = [ctypes.c_void_p]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
    display = x11.XOpenDisplay(None)
    if not display:
        raise Failure("cannot open the X display")
    low, high, per_key = ctypes.c_int(), ctypes.c_int(), ctypes.c_int()
    x11.XDisplayKeycodes(display, ctypes.byref(low), ctypes.byref(high))
    count = high.value - low.value + 1
    table = x11.XGetKeyboardMapping(display, low.value, count, ctypes.byref(per_key))
    per = per_key.value
    symbols = [table[i] for i in range(count * per)]
    x11.XFree(table)
    # Unicode keysyms, the form xdotool looks for.
    wanted = [0x01000000 | ord(c) for c in sorted(set(letters)) if ord(c) >= 0x100]
    wanted = [w for w in wanted if w not in symbols]
    pairs = [wanted[i:i + 2] for i in range(0, len(wanted), 2)]
    # Free keys, past the lowest key code and below 168: Wine 8 types nothing for the free key codes
    # from 168 on (measured on Xvfb's map).
    free = [low.value + i for i in range(1, count) if low.value + i < 168 and not any(symbols[i * per:(i + 1) * per])]
    if len(pairs) > len(free):
        raise Failure(f"{len(wanted)} letters to map, {len(free)} free keys for them")
    used = free[:len(pairs)]

    def put(keycode: int, pair: list[int]) -> None:
        columns = [pair[i % len(pair)] for i in range(per)] if pair else [0] * per
        x11.XChangeKeyboardMapping(display, keycode, per, (ctypes.c_ulong * per)(*columns), 1)

    try:
        for keycode, pair in zip(used, pairs):
            put(keycode, pair)
        x11.XSync(display, 0)
        yield
    finally:
        for keycode in used:
            put(keycode, [])
        x11.XSync(display, 0)
        x11.XCloseDisplay(display)


def desktop_window(name: str = "Default") -> str:
    """The X window of the Wine desktop `name`. Wine 8 titles each "NAME - Wine desktop"; Wine 10
    titles its default one "Wine Desktop" and the others "NAME - Wine Desktop" (xdotool matches
    without regard to case)."""
    title = "^(Default - )?Wine desktop$" if name == "Default" else f"^{name} - Wine desktop$"
    return run("xdotool", "search", "--name", title)[0]


def windows_path(path: str) -> str:
    return "Z:" + path.replace("/", "\\")


class Program:
    """The program `exe` started in `folder`, with its window up (as `probe` sees it) and its Wine
    desktop (`desktop`: the one the program's settings open it in) holding the keyboard."""

    def __init__(self, exe: str, probe: str, folder: str, desktop: str = "Default"):
        # What Wine says of the program (a crash's report among it), kept for a failure's account.
        self.errors = tempfile.TemporaryFile()
        self.process = subprocess.Popen([WINE, exe], cwd=folder, stdout=subprocess.DEVNULL, stderr=self.errors)
        self._wait_for_window(probe)
        self.desktop = desktop_window(desktop)
        subprocess.run(["xdotool", "windowfocus", "--sync", self.desktop], stderr=subprocess.DEVNULL)
        time.sleep(0.5)

    def _wait_for_window(self, probe: str) -> None:
        """Waits for the window (the probe waits 20 s a time); a program that ended meanwhile is named
        as such. A loaded machine has once taken longer than one wait to show it."""
        for _ in range(3):
            if subprocess.run([WINE, probe, "wait", CAPTION], capture_output=True).returncode == 0:
                return
            if not self.alive():
                raise Failure(f"the program ended at its start, exit code {self.process.returncode}")
        raise Failure("the window did not appear in 60 s; the program is still running")

    def keys(self, *keys: str) -> None:
        xdotool("key", "--clearmodifiers", "--delay", "150", *keys)
        time.sleep(0.4)

    def type(self, text: str, delay_ms: int = 30) -> None:
        xdotool("type", "--delay", str(delay_ms), text)

    def alive(self) -> bool:
        return self.process.poll() is None

    def ending(self) -> str:
        """Nothing while the program runs; else its exit code and the last of what Wine said of it."""
        if self.alive():
            return ""
        self.errors.seek(0)
        said = self.errors.read().decode(errors="replace").strip().splitlines()[-6:]
        return f"the program has ended, exit code {self.process.returncode}" + "".join(f"\n    {l}" for l in said)

    def close(self) -> int:
        """Ends the program by Alt+F4; its exit code."""
        if self.alive():
            self.keys("alt+F4")
        try:
            return self.process.wait(timeout=15)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
            raise Failure("the program did not end after Alt+F4")
