#include "platform/Paths.h"

#include <string_view>

#include "platform/AnsiText.h"
#include "platform/PathRules.h"

namespace {

bool shortNamesWithheld = false;

std::wstring WideCurrentDirectory()
{
    std::wstring folder(MAX_PATH, L'\0');
    DWORD length = GetCurrentDirectoryW(static_cast<DWORD>(folder.size()), folder.data());
    if (length >= folder.size()) {
        folder.resize(length);
        length = GetCurrentDirectoryW(length, folder.data());
    }
    folder.resize(length < folder.size() ? length : 0);
    // A folder entered in the `\\?\` form may be given back in it: the lists show the plain path.
    return PlainPath(folder);
}

// The short form of a full path. Asked in the `\\?\` form: otherwise the path rules would first
// drop the trailing dot or space of a folder's name, and the path would name another folder or none.
std::wstring WideShortPath(const std::wstring& path)
{
    if (shortNamesWithheld)
        return {};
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

void WithholdShortNames(bool withhold)
{
    shortNamesWithheld = withhold;
}

bool ShortNamesWithheld()
{
    return shortNamesWithheld;
}

FolderForms CurrentFolderForms()
{
    FolderForms current;
    current.widePath = WideCurrentDirectory();
    bool exact = false;
    current.path = AnsiFromWide(current.widePath, exact);
    if (exact && EveryNameReachable(current.path))
        return current;
    std::wstring shortForm = WideShortPath(current.widePath);
    bool shortExact = false;
    std::string shortFolder = shortForm.empty() ? std::string() : AnsiFromWide(shortForm, shortExact);
    if (shortExact && EveryNameReachable(shortFolder)) {
        current.path = std::move(shortFolder);
        return current;
    }
    // A volume without short names: the ANSI form is only what the folder is shown as.
    current.ansiReaches = false;
    return current;
}

std::string CurrentDirectory()
{
    return CurrentFolderForms().path;
}

std::wstring FolderForms::CallableWidePath() const
{
    return ansiReaches ? WideFromAnsi(path) : VerbatimPath(widePath);
}

bool EnterWideFolder(const std::wstring& folder)
{
    const std::wstring plain = PlainPath(folder);
    // The path rules look at dots, spaces, device names and wildcards, which every code page spells:
    // the ANSI form tells whether they would misread a name (a best fit at worst asks for the other form).
    bool exact = false;
    if (EveryNameReachable(AnsiFromWide(plain, exact)) && SetCurrentDirectoryW(plain.c_str()))
        return true;
    return SetCurrentDirectoryW(VerbatimPath(plain).c_str()) != FALSE;
}

bool FolderForms::Enter() const
{
    if (ansiReaches)
        return SetCurrentDirectoryA(path.c_str()) != FALSE;
    return EnterWideFolder(widePath);
}
