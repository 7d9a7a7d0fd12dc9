#include "platform/ShellFileInfo.h"

#include <memory>

#include "platform/AnsiText.h"
#include "platform/LateBound.h"
#include "platform/Paths.h"

namespace {

struct ItemIdListFree {
    void operator()(ITEMIDLIST* list) const noexcept { late::ILFree(list); }
};
using UniqueItemIdList = std::unique_ptr<ITEMIDLIST, ItemIdListFree>;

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

// Asks the shell through an item list made from `path` (a plain path, without the `\\?\` prefix).
DWORD_PTR QueryThroughItemList(const std::wstring& path, SHFILEINFOA& info)
{
    UniqueItemIdList item(late::SHSimpleIDListFromPath(path.c_str()));
    if (!item)
        return 0;
    return KeptIfFound(
        late::SHGetFileInfoA(reinterpret_cast<LPCSTR>(item.get()), 0, &info, sizeof info, kFacts | SHGFI_PIDL), info);
}

}  // namespace

DWORD_PTR QueryShellFileInfo(const std::string& path, SHFILEINFOA& info)
{
    const bool verbatim = path.rfind(kVerbatimPrefix, 0) == 0;
    if (!verbatim) {
        if (DWORD_PTR found = KeptIfFound(late::SHGetFileInfoA(path.c_str(), 0, &info, sizeof info, kFacts), info))
            return found;
        // The shell's parser goes on from the long names of the path's folders: a folder whose long
        // name the path rules alter ("cartella.", opened through its short name) loses the file.
        // Only a file that is there is asked for again, so that a vanished one gets no made-up facts.
        if (GetFileAttributesA(path.c_str()) == INVALID_FILE_ATTRIBUTES)
            return 0;
    }
    return QueryThroughItemList(PlainPath(WideFromAnsi(path)), info);
}

DWORD_PTR QueryShellFileInfo(const std::wstring& widePath, SHFILEINFOA& info)
{
    // An item list is made for any path, whether a file is there or not.
    if (GetFileAttributesW(widePath.c_str()) == INVALID_FILE_ATTRIBUTES)
        return 0;
    return QueryThroughItemList(PlainPath(widePath), info);
}
