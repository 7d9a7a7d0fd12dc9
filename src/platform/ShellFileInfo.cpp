#include "platform/ShellFileInfo.h"

#include <shlobj.h>

#include <memory>

#include "platform/AnsiText.h"

namespace {

struct ItemIdListFree {
    void operator()(ITEMIDLIST* list) const noexcept { ILFree(list); }
};
using UniqueItemIdList = std::unique_ptr<ITEMIDLIST, ItemIdListFree>;

constexpr UINT kFacts = SHGFI_ICON | SHGFI_DISPLAYNAME | SHGFI_TYPENAME;
constexpr std::string_view kVerbatimPrefix = "\\\\?\\";
constexpr std::string_view kVerbatimNetworkPrefix = "\\\\?\\UNC\\";

// The path a `\\?\` path stands for, as the shell writes it.
std::string PlainPath(const std::string& verbatim)
{
    if (verbatim.rfind(kVerbatimNetworkPrefix, 0) == 0)
        return "\\\\" + verbatim.substr(kVerbatimNetworkPrefix.size());
    return verbatim.substr(kVerbatimPrefix.size());
}

}  // namespace

DWORD_PTR QueryShellFileInfo(const std::string& path, SHFILEINFOA& info)
{
    if (path.rfind(kVerbatimPrefix, 0) != 0)
        return SHGetFileInfoA(path.c_str(), 0, &info, sizeof info, kFacts);
    UniqueItemIdList item(SHSimpleIDListFromPath(WideFromAnsi(PlainPath(path)).c_str()));
    if (!item)
        return 0;
    return SHGetFileInfoA(reinterpret_cast<LPCSTR>(item.get()), 0, &info, sizeof info, kFacts | SHGFI_PIDL);
}
