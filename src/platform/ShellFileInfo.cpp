#include "platform/ShellFileInfo.h"

#include <memory>

#include "platform/AnsiText.h"
#include "platform/LateBound.h"
#include "platform/Paths.h"
#include "platform/ShellItems.h"

namespace {

constexpr UINT kFacts = SHGFI_ICON | SHGFI_DISPLAYNAME | SHGFI_TYPENAME;
constexpr std::string_view kVerbatimPrefix = "\\\\?\\";

// A failed query may still have put an icon in the record (seen under Wine): it is ours to destroy,
// and no fact of the file. The record is left empty then.
DWORD_PTR KeptIfFound(DWORD_PTR found, SHFILEINFOA& info)
{
    if (found)
        return found;
    if (info.hIcon)
        DestroyIcon(info.hIcon);
    info = SHFILEINFOA{};
    return 0;
}

// Asks the shell through the item list of `path` (a plain path, without the `\\?\` prefix).
DWORD_PTR QueryThroughItemList(const std::wstring& path, SHFILEINFOA& info, UINT flags)
{
    UniqueItemIdList item = ItemListOf(path);
    if (!item)
        return 0;
    return KeptIfFound(
        late::SHGetFileInfoA(reinterpret_cast<LPCSTR>(item.get()), 0, &info, sizeof info, flags | SHGFI_PIDL), info);
}

// Where the shell makes no item list of a file that is there (a path past MAX_PATH, which it parses
// wrongly or not at all; a file in a folder whose name ends in a dot, which it cannot list), it is told
// the file's name and that it is a plain file, and answers as for any file of that name: its type's
// name and icon, from the type's registration.
DWORD_PTR QueryByName(const std::wstring& path, SHFILEINFOA& info, UINT flags)
{
    // The name alone, at its drive's root: the shell is not to look for the file, and a name relative to
    // a long current folder would make a long path again (Wine then answers "File" with no name).
    const std::wstring named = path.substr(0, path.find(L'\\') + 1) + path.substr(path.find_last_of(L'\\') + 1);
    SHFILEINFOW wide{};
    DWORD_PTR found =
        late::SHGetFileInfoW(named.c_str(), FILE_ATTRIBUTE_NORMAL, &wide, sizeof wide, flags | SHGFI_USEFILEATTRIBUTES);
    if (!found) {
        if (wide.hIcon)
            DestroyIcon(wide.hIcon);
        return 0;
    }
    info.hIcon = wide.hIcon;
    info.iIcon = wide.iIcon;
    info.dwAttributes = wide.dwAttributes;
    bool exact = false;
    lstrcpynA(info.szDisplayName, AnsiFromWide(wide.szDisplayName, exact).c_str(), sizeof info.szDisplayName);
    lstrcpynA(info.szTypeName, AnsiFromWide(wide.szTypeName, exact).c_str(), sizeof info.szTypeName);
    return found;
}

// The shell's facts of the file at the wide path `widePath` (plain or `\\?\`), by its own names. Only
// a file that is there is asked for, so that a vanished one gets no made-up facts.
DWORD_PTR QueryWide(const std::wstring& widePath, SHFILEINFOA& info, UINT flags)
{
    if (GetFileAttributesW(VerbatimPath(widePath).c_str()) == INVALID_FILE_ATTRIBUTES)
        return 0;
    const std::wstring path = WideLongPath(widePath);
    // Past MAX_PATH the shell may still make an item list, of a path it has cut short.
    if (path.size() < MAX_PATH) {
        if (DWORD_PTR found = QueryThroughItemList(path, info, flags))
            return found;
    }
    return QueryByName(path, info, flags);
}

DWORD_PTR Query(const std::string& path, SHFILEINFOA& info, UINT flags)
{
    // The shell's parser takes no `\\?\` path, and loses some files reached through short names: it
    // goes on from the long names of the path's folders, and a folder whose long name the path rules
    // alter ("cartella.", opened through its short name) loses the file.
    if (path.rfind(kVerbatimPrefix, 0) != 0) {
        if (DWORD_PTR found = KeptIfFound(late::SHGetFileInfoA(path.c_str(), 0, &info, sizeof info, flags), info))
            return found;
    }
    return QueryWide(WideFromAnsi(path), info, flags);
}

DWORD_PTR Query(const std::wstring& widePath, SHFILEINFOA& info, UINT flags)
{
    return QueryWide(widePath, info, flags);
}

// The record of a query, handed over: its icon from now on owned by `facts`.
DWORD_PTR HandedOver(DWORD_PTR found, SHFILEINFOA& record, ShellFileInfo& facts)
{
    facts.icon.reset(record.hIcon);
    lstrcpynA(facts.szDisplayName, record.szDisplayName, sizeof facts.szDisplayName);
    lstrcpynA(facts.szTypeName, record.szTypeName, sizeof facts.szTypeName);
    return found;
}

}  // namespace

DWORD_PTR QueryShellFileInfo(const std::string& path, ShellFileInfo& info)
{
    SHFILEINFOA record{};
    return HandedOver(Query(path, record, kFacts), record, info);
}

DWORD_PTR QueryShellFileInfo(const std::wstring& widePath, ShellFileInfo& info)
{
    SHFILEINFOA record{};
    return HandedOver(Query(widePath, record, kFacts), record, info);
}
