#!/usr/bin/env python3
"""Every function of the program that Windows calls (window procedures, hooks, enumeration callbacks:
the functions declared CALLBACK) is noexcept, and its definition runs its body at the error boundary.
An exception that left one would unwind into Windows' frames, which the 32-bit build cannot cross:
noexcept makes the compiler end the program at the callback instead, and this check finds the
callback that nobody guarded.

    check_callbacks.py SOURCE_FOLDER
"""
import pathlib
import re
import sys

# A declaration or definition: return type, CALLBACK, a name, its parameters, then what follows.
CALLBACK = re.compile(r"\bCALLBACK\s+([\w:]+)\s*\(([^)]*)\)\s*([^;{]*)([;{])", re.S)


def body_of(text: str, brace: int) -> str:
    depth = 0
    for i in range(brace, len(text)):
        depth += {"{": 1, "}": -1}.get(text[i], 0)
        if depth == 0:
            return text[brace:i + 1]
    return text[brace:]


def main() -> int:
    problems = []
    seen = 0
    for path in sorted(pathlib.Path(sys.argv[1]).rglob("*")):
        if path.suffix not in (".cpp", ".h"):
            continue
        text = path.read_text(encoding="utf-8", errors="replace")
        for match in CALLBACK.finditer(text):
            seen += 1
            name, after, end = match.group(1), match.group(3), match.group(4)
            line = text.count("\n", 0, match.start()) + 1
            if "noexcept" not in after:
                problems.append(f"{path}:{line}: {name} is not noexcept")
            if end == "{":
                body = body_of(text, match.end() - 1)
                if "AtErrorBoundary" not in body:
                    problems.append(f"{path}:{line}: {name} does not run its body at the error boundary")
    for problem in problems:
        print(problem)
    if seen == 0:
        print("no callback found: the check looks in the wrong place")
        return 1
    print(f"{seen} callback declarations and definitions checked, {len(problems)} problems")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
