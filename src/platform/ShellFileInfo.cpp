#include "platform/ShellFileInfo.h"

#include <memory>

#include "platform/AnsiText.h"
#include "platform/LateBound.h"

namespace {

struct ItemIdListFree {
    void operator()(ITEMIDLIST* list) const noexcept { late::ILFree(list); }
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
    const bool verbatim = path.rfind(kVerbatimPrefix, 0) == 0;
    if (!verbatim) {
        if (DWORD_PTR found = late::SHGetFileInfoA(path.c_str(), 0, &info, sizeof info, kFacts))
            return found;
        // The shell's parser goes on from the long names of the path's folders: a folder whose long
        // name the path rules alter ("cartella.", opened through its short name) loses the file.
        // Only a file that is there is asked for again, so that a vanished one gets no made-up facts.
        if (GetFileAttributesA(path.c_str()) == INVALID_FILE_ATTRIBUTES)
            return 0;
        info = SHFILEINFOA{};
    }
    UniqueItemIdList item(late::SHSimpleIDListFromPath(WideFromAnsi(verbatim ? PlainPath(path) : path).c_str()));
    if (!item)
        return 0;
    return late::SHGetFileInfoA(reinterpret_cast<LPCSTR>(item.get()), 0, &info, sizeof info, kFacts | SHGFI_PIDL);
}
