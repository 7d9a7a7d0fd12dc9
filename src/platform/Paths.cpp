#include "platform/Paths.h"

#include <string_view>

#include "platform/AnsiText.h"
#include "platform/PathRules.h"

namespace {

std::wstring WideCurrentDirectory()
{
    std::wstring folder(MAX_PATH, L'\0');
    DWORD length = GetCurrentDirectoryW(static_cast<DWORD>(folder.size()), folder.data());
    if (length >= folder.size()) {
        folder.resize(length);
        length = GetCurrentDirectoryW(length, folder.data());
    }
    folder.resize(length < folder.size() ? length : 0);
    return folder;
}

// The short form of a full path. Asked in the `\\?\` form: otherwise the path rules would first
// drop the trailing dot or space of a folder's name, and the path would name another folder or none.
std::wstring WideShortPath(const std::wstring& path)
{
    const std::wstring verbatimPrefix = L"\\\\?\\";
    const std::wstring networkPrefix = L"\\\\?\\UNC\\";
    std::wstring verbatim = path.rfind(L"\\\\", 0) == 0 ? networkPrefix + path.substr(2) : verbatimPrefix + path;
    DWORD length = GetShortPathNameW(verbatim.c_str(), nullptr, 0);
    if (length == 0)
        return {};
    std::wstring shortPath(length, L'\0');
    length = GetShortPathNameW(verbatim.c_str(), shortPath.data(), length);
    shortPath.resize(length < shortPath.size() ? length : 0);
    if (shortPath.rfind(networkPrefix, 0) == 0)
        return L"\\\\" + shortPath.substr(networkPrefix.size());
    if (shortPath.rfind(verbatimPrefix, 0) == 0)
        return shortPath.substr(verbatimPrefix.size());
    return shortPath;
}

// Whether each folder name of the path is taken back as it is.
bool EveryNameReachable(std::string_view path)
{
    while (!path.empty()) {
        std::size_t end = path.find('\\');
        std::string_view name = path.substr(0, end);
        if (path_rules::HasSyntaxCharacter(name) || path_rules::PathRulesMayAlter(name))
            return false;
        path = end == std::string_view::npos ? std::string_view() : path.substr(end + 1);
    }
    return true;
}

}  // namespace

std::string CurrentDirectory()
{
    std::wstring wide = WideCurrentDirectory();
    bool exact = false;
    std::string folder = AnsiFromWide(wide, exact);
    if (exact && EveryNameReachable(folder))
        return folder;
    // A volume without short names leaves only the ANSI form, which is all the ANSI calls could take.
    std::wstring shortForm = WideShortPath(wide);
    if (shortForm.empty())
        return folder;
    std::string shortFolder = AnsiFromWide(shortForm, exact);
    return exact ? shortFolder : folder;
}
