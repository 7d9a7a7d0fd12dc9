#!/usr/bin/env python3
"""Every function of the program that Windows or the C runtime calls (window procedures, hooks,
enumeration callbacks, the entry point: whatever is declared with a calling convention) is one of those
the program means to have, is noexcept, and its definition runs its body at the error boundary. An
exception that left one would unwind into Windows' frames, which the 32-bit build cannot cross:
noexcept makes the compiler end the program at the callback instead, and this check finds the
callback that nobody guarded, whatever convention it is spelt with.

    check_callbacks.py SOURCE_FOLDER
"""
import pathlib
import re
import sys

# Every calling convention a function that Windows calls can be declared with.
CONVENTIONS = ("CALLBACK", "WINAPI", "WINAPIV", "APIENTRY", "APIPRIVATE", "PASCAL", "STDAPICALLTYPE",
               "STDMETHODCALLTYPE", "__stdcall", "_stdcall", "__cdecl", "_cdecl", "__fastcall", "__thiscall",
               "__vectorcall")
# A declaration or definition: the convention, a name, its parameters, then what follows up to its end.
DECLARED = re.compile(r"\b(?:" + "|".join(CONVENTIONS) + r")\s+([\w:]+)\s*\(([^)]*)\)\s*([^;{]*)([;{])", re.S)

# The program's callbacks, by name, and what each one's body runs its work in: the error boundary; for
# the entry point the program block, which ends every error itself; for the start routine of
# the program's threads, a catch of everything, since what a thread raises is told to no one (work with
# a result hands over its errors itself).
EXPECTED = {
    "TWinControl::OwnClassProc": "AtErrorBoundary",
    "TWinControl::StockClassProc": "AtErrorBoundary",
    "ModalWindowScope::WatchBoxes": "AtErrorBoundary",
    "ModalWindowScope::DisableOne": "AtErrorBoundary",
    "DialogHook": "AtErrorBoundary",
    "AddFace": "AtErrorBoundary",
    "WinMain": "RunProgram",
    "Thread::Run": "catch (...)",
}


def body_of(text: str, brace: int) -> str:
    depth = 0
    for i in range(brace, len(text)):
        depth += {"{": 1, "}": -1}.get(text[i], 0)
        if depth == 0:
            return text[brace:i + 1]
    return text[brace:]


def is_type(text: str, start: int) -> bool:
    """Whether the match at `start` names a function type (a typedef or an alias of a system function
    looked up at run time), not a function of the program."""
    statement = text[max(text.rfind(";", 0, start), text.rfind("{", 0, start), text.rfind("}", 0, start)) + 1:start]
    return re.search(r"\b(typedef|using)\b", statement) is not None


def qualified(name: str, text: str, start: int) -> str:
    """The name with its class: a declaration inside a class body names the class only around it."""
    if "::" in name:
        return name
    for match in re.finditer(r"\b(?:class|struct)\s+(\w+)[^;{]*\{", text[:start]):
        if len(body_of(text, match.end() - 1)) > start - match.end() + 1:
            name = f"{match.group(1)}::{name}"
    return name


def without_comments(text: str) -> str:
    """The text with its comments blanked, lines and places kept."""
    return re.sub(r"//[^\n]*|/\*.*?\*/", lambda m: re.sub(r"[^\n]", " ", m.group(0)), text, flags=re.S)


def main() -> int:
    problems = []
    found = set()
    seen = 0
    for path in sorted(pathlib.Path(sys.argv[1]).rglob("*")):
        if path.suffix not in (".cpp", ".h"):
            continue
        text = without_comments(path.read_text(encoding="utf-8", errors="replace"))
        for match in DECLARED.finditer(text):
            if is_type(text, match.start()):
                continue
            seen += 1
            name = qualified(match.group(1), text, match.start())
            after, end = match.group(3), match.group(4)
            line = text.count("\n", 0, match.start()) + 1
            found.add(name)
            if name not in EXPECTED:
                problems.append(f"{path}:{line}: {name} is a callback the program is not known to have")
                continue
            if "noexcept" not in after:
                problems.append(f"{path}:{line}: {name} is not noexcept")
            if end == "{" and EXPECTED[name] not in body_of(text, match.end() - 1):
                problems.append(f"{path}:{line}: {name} does not run its body in {EXPECTED[name]}")
    for name in sorted(set(EXPECTED) - found):
        problems.append(f"{name}: expected, but declared with no calling convention (or not at all)")
    for problem in problems:
        print(problem)
    print(f"{seen} callback declarations and definitions checked, {len(found)} callbacks of {len(EXPECTED)} "
          f"expected found, {len(problems)} problems")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
