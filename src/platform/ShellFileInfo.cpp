#include "platform/ShellFileInfo.h"

#include <iterator>
#include <memory>

#include "platform/LateBound.h"
#include "platform/Paths.h"
#include "platform/ShellItems.h"

namespace {

constexpr UINT kFacts = SHGFI_ICON | SHGFI_DISPLAYNAME | SHGFI_TYPENAME;

// A failed query may still have put an icon in the record (seen under Wine): it is ours to destroy,
// and no fact of the file. The record is left empty then.
DWORD_PTR KeptIfFound(DWORD_PTR found, SHFILEINFOW& info)
{
    if (found)
        return found;
    if (info.hIcon)
        DestroyIcon(info.hIcon);
    info = SHFILEINFOW{};
    return 0;
}

// Asks the shell through the item list of `path` (a plain path, without the `\\?\` prefix).
DWORD_PTR QueryThroughItemList(const LongForm& path, SHFILEINFOW& info, UINT flags)
{
    UniqueItemIdList item = ItemListOf(path);
    if (!item)
        return 0;
    return KeptIfFound(
        late::SHGetFileInfoW(reinterpret_cast<LPCWSTR>(item.get()), 0, &info, sizeof info, flags | SHGFI_PIDL), info);
}

// Where the shell makes no item list of a file that is there (a path past MAX_PATH, which it parses
// wrongly or not at all; a file in a folder whose name ends in a dot, which it cannot list), it is told
// the file's name and that it is a plain file, and answers as for any file of that name: its type's
// name and icon, from the type's registration.
DWORD_PTR QueryByName(const std::wstring& path, SHFILEINFOW& info, UINT flags)
{
    // The name alone, at its drive's root: the shell is not to look for the file, and a name relative to
    // a long current folder would make a long path again (Wine then answers "File" with no name).
    const std::wstring named = path.substr(0, path.find(L'\\') + 1) + path.substr(path.find_last_of(L'\\') + 1);
    DWORD_PTR found =
        late::SHGetFileInfoW(named.c_str(), FILE_ATTRIBUTE_NORMAL, &info, sizeof info, flags | SHGFI_USEFILEATTRIBUTES);
    return KeptIfFound(found, info);
}

// The shell's facts of the file at `callable`, its full path in the form the file calls take, by its own
// names. Only a file that is there is asked for, so that a vanished one gets no made-up facts.
DWORD_PTR QueryExisting(const std::wstring& callable, SHFILEINFOW& info, UINT flags)
{
    if (GetFileAttributesW(callable.c_str()) == INVALID_FILE_ATTRIBUTES)
        return 0;
    const LongForm path = LongFormOf(callable);
    // Past MAX_PATH the shell may still make an item list, of a path it has cut short.
    if (path.path.size() < MAX_PATH) {
        if (DWORD_PTR found = QueryThroughItemList(path, info, flags))
            return found;
    }
    return QueryByName(path.path, info, flags);
}

// The record of a query, handed over: its icon from now on owned by `facts`.
DWORD_PTR HandedOver(DWORD_PTR found, SHFILEINFOW& record, ShellFileInfo& facts)
{
    facts.icon.reset(record.hIcon);
    lstrcpynW(facts.szDisplayName, record.szDisplayName, static_cast<int>(std::size(facts.szDisplayName)));
    lstrcpynW(facts.szTypeName, record.szTypeName, static_cast<int>(std::size(facts.szTypeName)));
    return found;
}

}  // namespace

DWORD_PTR QueryShellFileInfo(const std::wstring& path, ShellFileInfo& info)
{
    SHFILEINFOW record{};
    // A path the file calls take as it is, the shell parses as it is too: asked directly, which costs
    // less than making sure of the file and making its item list first. A file that is not there is
    // not found so either.
    const std::wstring plain = PlainPath(path);
    const std::wstring callable = CallablePath(plain);
    if (callable == plain) {
        if (DWORD_PTR found =
                KeptIfFound(late::SHGetFileInfoW(plain.c_str(), 0, &record, sizeof record, kFacts), record))
            return HandedOver(found, record, info);
    }
    return HandedOver(QueryExisting(callable, record, kFacts), record, info);
}
