#!/usr/bin/python3
"""Checks a release zip as a user gets it: it holds Zefirolo.exe and LEGGIMI.txt and nothing else, and the
exe is a release build of the expected target: small, for the expected machine, stripped (no symbol table,
no debug sections), importing nothing but Windows' own DLLs (no runtime DLL of the compiler beside it) and
carrying its application manifest (run as the user who starts it, with no file virtualisation; made for
the Windows versions from 7 to 11, drawn at the DPI of its monitor).

    check_package.py ZIP MACHINE MAX_BYTES OBJDUMP

MACHINE is i386 or amd64; OBJDUMP is the objdump of the target's binutils. The manifest is read back with
icoutils' wrestool.
"""
import re
import struct
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree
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

# The manifest's namespaces, and the Windows versions it declares: 7, 8, 8.1, and 10 with 11.
ASM_V1 = "urn:schemas-microsoft-com:asm.v1"
ASM_V3 = "urn:schemas-microsoft-com:asm.v3"
COMPATIBILITY = "urn:schemas-microsoft-com:compatibility.v1"
SUPPORTED_OS = {
    "{35138b9a-5d96-4fbd-8e2d-a2440225f93a}",
    "{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}",
    "{1f676c76-80e1-4239-95bb-83d0f6d0da78}",
    "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}",
}
# What a manifest of this program never declares: the common controls 6 (the program draws its own
# controls in the classic look).
FORBIDDEN_MANIFEST_PARTS = ("Microsoft.Windows.Common-Controls",)
# Its DPI awareness, by the namespace of each setting: per monitor where Windows can (v2 first), and at
# the system's DPI where Windows reads only "true".
SETTINGS_2005 = "http://schemas.microsoft.com/SMI/2005/WindowsSettings"
SETTINGS_2016 = "http://schemas.microsoft.com/SMI/2016/WindowsSettings"
# With them, that it takes paths past MAX_PATH where the system allows long paths (Windows 10 1607 on).
WINDOWS_SETTINGS = {(SETTINGS_2005, "dpiAware"): "true/pm", (SETTINGS_2016, "dpiAwareness"): "PerMonitorV2, PerMonitor",
                    (SETTINGS_2016, "longPathAware"): "true"}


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
    found += manifest_problems(exe_path)
    return found, len(exe), sorted(imports, key=str.lower)


def manifest_problems(exe_path):
    """What is wrong with the exe's application manifest (resource type 24, name 1), read back from the exe."""
    listing = subprocess.run(["wrestool", "-l", "--type=24", str(exe_path)], capture_output=True, text=True,
                             check=True).stdout
    names = re.findall(r"--name=(\S+)", listing)
    if names != ["1"]:
        return [f"Zefirolo.exe has application manifests named {names}, expected one named 1"]
    data = subprocess.run(["wrestool", "-x", "--raw", "--type=24", "--name=1", str(exe_path)], capture_output=True,
                          check=True).stdout
    try:
        root = ElementTree.fromstring(data)
    except ElementTree.ParseError as error:
        return [f"the manifest is not well-formed XML: {error}"]
    found = []
    if root.tag != f"{{{ASM_V1}}}assembly" or root.get("manifestVersion") != "1.0":
        found.append(f"the manifest's root is {root.tag} version {root.get('manifestVersion')}, not an assembly 1.0")
    levels = root.findall(f"{{{ASM_V3}}}trustInfo/{{{ASM_V3}}}security/{{{ASM_V3}}}requestedPrivileges/"
                          f"{{{ASM_V3}}}requestedExecutionLevel")
    if len(levels) != 1:
        found.append(f"the manifest has {len(levels)} requested execution levels, expected one")
    elif (levels[0].get("level"), levels[0].get("uiAccess")) != ("asInvoker", "false"):
        found.append(f"the manifest asks for level {levels[0].get('level')} with uiAccess "
                     f"{levels[0].get('uiAccess')}, expected asInvoker with uiAccess false")
    declared = [entry.get("Id", "").lower() for entry in
                root.findall(f"{{{COMPATIBILITY}}}compatibility/{{{COMPATIBILITY}}}application/"
                             f"{{{COMPATIBILITY}}}supportedOS")]
    if sorted(declared) != sorted(SUPPORTED_OS):
        found.append(f"the manifest declares the Windows versions {sorted(declared)}, expected {sorted(SUPPORTED_OS)}")
    for (namespace, name), expected in WINDOWS_SETTINGS.items():
        settings = root.findall(f"{{{ASM_V3}}}application/{{{ASM_V3}}}windowsSettings/{{{namespace}}}{name}")
        values = [(setting.text or "").strip() for setting in settings]
        if values != [expected]:
            found.append(f"the manifest's {name} is {values}, expected [{expected!r}]")
    text = data.decode("utf-8", errors="replace")
    for part in FORBIDDEN_MANIFEST_PARTS:
        if part in text:
            found.append(f"the manifest declares {part}")
    return found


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
    print(f"{package.name}: Zefirolo.exe for {machine}, {size} bytes, stripped, imports {', '.join(imports)}, "
          "manifest asInvoker for Windows 7 to 11")
    return 0


if __name__ == "__main__":
    sys.exit(main())
