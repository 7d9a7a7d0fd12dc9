#!/usr/bin/python3
"""Checks a release zip as a user gets it: it holds Zefirolo.exe and LEGGIMI.txt and nothing else, and the
exe is a release build of the expected target: small, for the expected machine, stripped (no symbol table,
no debug sections) and importing nothing but Windows' own DLLs (no runtime DLL of the compiler beside it).

    check_package.py ZIP MACHINE MAX_BYTES OBJDUMP

MACHINE is i386 or amd64; OBJDUMP is the objdump of the target's binutils.
"""
import re
import struct
import subprocess
import sys
import tempfile
import zipfile
from pathlib import Path

MACHINES = {"i386": 0x014C, "amd64": 0x8664}

# DLLs that every Windows has in its system folder, lower-case.
WINDOWS_DLLS = {
    "kernel32.dll", "user32.dll", "gdi32.dll", "shell32.dll", "comctl32.dll", "comdlg32.dll", "mpr.dll",
    "msimg32.dll", "msvcrt.dll", "advapi32.dll", "version.dll", "ole32.dll", "oleaut32.dll", "shlwapi.dll",
    "uxtheme.dll",
}
EXPECTED_FILES = {"Zefirolo.exe", "LEGGIMI.txt"}


def coff_header(exe):
    """Returns (machine, number of symbols) from the PE file's COFF header."""
    if exe[:2] != b"MZ":
        raise ValueError("no MZ header")
    (pe_offset,) = struct.unpack_from("<I", exe, 0x3C)
    if exe[pe_offset:pe_offset + 4] != b"PE\0\0":
        raise ValueError("no PE signature")
    machine, _sections, _time, _symbol_table, symbols = struct.unpack_from("<HHIII", exe, pe_offset + 4)
    return machine, symbols


def problems_of(exe_path, machine, max_bytes, objdump):
    exe = exe_path.read_bytes()
    found = []
    if len(exe) > max_bytes:
        found.append(f"Zefirolo.exe is {len(exe)} bytes, more than {max_bytes}")
    seen_machine, symbols = coff_header(exe)
    if seen_machine != MACHINES[machine]:
        found.append(f"Zefirolo.exe is for machine {seen_machine:#06x}, expected {machine}")
    if symbols:
        found.append(f"Zefirolo.exe keeps a symbol table of {symbols} entries")

    headers = subprocess.run([objdump, "-h", str(exe_path)], capture_output=True, text=True, check=True).stdout
    sections = re.findall(r"^\s*\d+\s+(\S+)\s+[0-9a-f]+\s", headers, re.MULTILINE)
    if not sections:
        found.append(f"objdump -h listed no sections:\n{headers}")
    debug = [name for name in sections if name.startswith((".debug", ".zdebug", ".stab"))]
    if debug:
        found.append(f"debug sections: {', '.join(debug)}")

    private = subprocess.run([objdump, "-p", str(exe_path)], capture_output=True, text=True, check=True).stdout
    imports = re.findall(r"DLL Name: (\S+)", private)
    if "kernel32.dll" not in {name.lower() for name in imports}:
        found.append(f"no import of KERNEL32.dll found (imports: {imports})")
    foreign = [name for name in imports if name.lower() not in WINDOWS_DLLS]
    if foreign:
        found.append(f"imports DLLs that are not Windows' own: {', '.join(foreign)}")
    return found, len(exe), sorted(imports, key=str.lower)


def main():
    if len(sys.argv) != 5 or sys.argv[2] not in MACHINES:
        print(__doc__, file=sys.stderr)
        return 2
    package, machine, max_bytes, objdump = Path(sys.argv[1]), sys.argv[2], int(sys.argv[3]), sys.argv[4]
    if not package.is_file():
        print(f"{package} is not there: build the package target first", file=sys.stderr)
        return 1
    with zipfile.ZipFile(package) as archive, tempfile.TemporaryDirectory() as folder:
        names = set(archive.namelist())
        if names != EXPECTED_FILES:
            print(f"{package.name} holds {sorted(names)}, expected {sorted(EXPECTED_FILES)}")
            return 1
        archive.extract("Zefirolo.exe", folder)
        found, size, imports = problems_of(Path(folder) / "Zefirolo.exe", machine, max_bytes, objdump)
    for text in found:
        print(f"{package.name}: {text}")
    if found:
        return 1
    print(f"{package.name}: Zefirolo.exe for {machine}, {size} bytes, stripped, imports {', '.join(imports)}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
