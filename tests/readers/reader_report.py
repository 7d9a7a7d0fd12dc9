"""What the readers' scripts share: their one argument, the folder, with icotool found; and the report of
one file, each problem a line, or one line saying that all readers agreed."""
import pathlib
import shutil
import sys


def folder_and_icotool(usage):
    """The folder named on the command line and icotool's path; exits with `usage` or a message when
    either is missing."""
    if len(sys.argv) != 2:
        print(usage, file=sys.stderr)
        sys.exit(2)
    icotool = shutil.which("icotool")
    if icotool is None:
        print("icotool is not installed (package icoutils)", file=sys.stderr)
        sys.exit(1)
    return pathlib.Path(sys.argv[1]), icotool


def report(label, problems, agreed):
    """Prints each text of `problems` ({reader: [texts]}) after `label`, or `agreed` when there are
    none; returns whether there were any."""
    found = False
    for reader, texts in problems.items():
        for text in texts:
            print(f"{label}, {reader}: {text}")
            found = True
    if not found:
        print(f"{label}: {agreed}")
    return found
