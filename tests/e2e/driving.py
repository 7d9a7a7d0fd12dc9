"""What the end-to-end tables share: commands run with their output read, real input through xdotool,
and the real program started in a folder and ended as a user ends it (Alt+F4)."""
import os
import subprocess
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


def windows_path(path: str) -> str:
    return "Z:" + path.replace("/", "\\")


class Program:
    """The program `exe` started in `folder`, with its window up (as `probe` sees it) and the desktop
    holding the keyboard."""

    def __init__(self, exe: str, probe: str, folder: str, stderr=subprocess.DEVNULL):
        self.process = subprocess.Popen([WINE, exe], cwd=folder, stdout=subprocess.DEVNULL, stderr=stderr,
                                        text=True, errors="replace")
        run(WINE, probe, "wait", CAPTION)
        self.desktop = run("xdotool", "search", "--name", "Wine desktop")[0]
        subprocess.run(["xdotool", "windowfocus", "--sync", self.desktop], stderr=subprocess.DEVNULL)
        time.sleep(0.5)

    def keys(self, *keys: str) -> None:
        xdotool("key", "--clearmodifiers", "--delay", "150", *keys)
        time.sleep(0.4)

    def type(self, text: str, delay_ms: int = 30) -> None:
        xdotool("type", "--delay", str(delay_ms), text)

    def alive(self) -> bool:
        return self.process.poll() is None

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
