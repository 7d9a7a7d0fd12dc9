/*
 * Splits at the last backslash any path the file system does not report as a directory, including
 * one whose attributes cannot be read.
 */
#include "main/DropTarget.h"

#include <windows.h>

#include "platform/Paths.h"

DropTarget DropTargetOf(const std::wstring& path)
{
    const std::wstring plain = PlainPath(path);
    const DWORD attributes = GetFileAttributesW(VerbatimPath(plain).c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY))
        return {plain, {}};
    const std::size_t slash = plain.find_last_of(L'\\');
    if (slash == std::wstring::npos || slash + 1 == plain.size())
        return {};
    // A drive's root keeps its backslash ("C:\"), as the lists name it.
    const bool atRoot = slash == 2 && plain[1] == L':';
    // "C:\a.txt" gives "C:\" and "a.txt"; "C:\x\a.txt" gives "C:\x" and "a.txt".
    return {plain.substr(0, atRoot ? slash + 1 : slash), plain.substr(slash + 1)};
}
