#include "lists/FolderItems.h"

#include <algorithm>
#include <utility>

#include "lists/ListedName.h"
#include "lists/LowerCase.h"
#include "platform/Paths.h"

namespace {

constexpr int kIndentStep = 4;
constexpr int kFirstIndent = 2;

template <class String>
std::vector<String> SplitNames(const String& rest)
{
    std::vector<String> names;
    std::size_t start = 0;
    while (start < rest.size()) {
        std::size_t end = rest.find('\\', start);
        if (end == String::npos)
            end = rest.size();
        if (end > start)
            names.push_back(rest.substr(start, end - start));
        start = end + 1;
    }
    return names;
}

// The root ("C:\\", "\\\\server\\share\\") and the folder names of a full path, ANSI or wide.
template <class String>
std::pair<String, std::vector<String>> Split(const String& folder)
{
    std::size_t rootLength = 0;
    if (folder.size() >= 2 && folder[1] == ':') {
        rootLength = folder.size() > 2 && folder[2] == '\\' ? 3 : 2;
    } else if (folder.size() >= 2 && folder[0] == '\\' && folder[1] == '\\') {
        // Two backslashes, the server, a backslash, the share.
        std::size_t share = folder.find('\\', 2);
        std::size_t end = share == String::npos ? String::npos : folder.find('\\', share + 1);
        rootLength = end == String::npos ? folder.size() : end + 1;
    } else {
        return {folder, {}};  // not a full path: shown as one item
    }
    String root = folder.substr(0, rootLength);
    if (root.back() != '\\')
        root += '\\';
    return {root, SplitNames(folder.substr(rootLength))};
}

}  // namespace

FolderPath SplitFolderPath(const std::string& folder)
{
    auto [root, names] = Split(folder);
    return {root, names};
}

std::vector<std::wstring> WideFoldersOnPath(const std::wstring& folder)
{
    auto [root, names] = Split(folder);
    std::vector<std::wstring> folders{root};
    for (const std::wstring& name : names)
        folders.push_back(JoinPath(folders.back(), name));
    return folders;
}

int PathItemIndent(int level)
{
    return kIndentStep * level + kFirstIndent;
}

int SubfolderIndent(const std::string& folder)
{
    int backslashes = static_cast<int>(std::count(folder.begin(), folder.end(), '\\'));
    return kIndentStep * (backslashes + 1) + kFirstIndent;
}

bool ShowsLowerCase(std::optional<DWORD> volumeFlags)
{
    return volumeFlags && !(*volumeFlags & (FS_CASE_IS_PRESERVED | FS_CASE_SENSITIVE));
}

std::vector<FolderItem> BuildFolderItems(const std::string& folder, const std::vector<Subfolder>& subfolders,
                                         bool lowerCase)
{
    auto shown = [lowerCase](const std::string& text) { return lowerCase ? AnsiLowerCase(text) : text; };
    FolderPath path = SplitFolderPath(folder);
    std::vector<FolderItem> items;
    items.reserve(path.names.size() + 1 + subfolders.size());

    items.push_back({shown(path.root), path.root, FolderPicture::Open, PathItemIndent(0)});
    std::string reached = path.root;
    for (const std::string& name : path.names) {
        reached = JoinPath(reached, name);
        items.push_back({shown(name), reached, FolderPicture::Open, PathItemIndent(static_cast<int>(items.size()))});
    }
    items.back().picture = FolderPicture::Current;

    const int subfolderIndent = SubfolderIndent(folder);
    for (const Subfolder& subfolder : subfolders)
        items.push_back({shown(subfolder.name), subfolder.opensAs.empty() ? std::string() : JoinPath(folder, subfolder.opensAs),
                         FolderPicture::Closed, subfolderIndent, subfolder.opensWide});
    return items;
}

void SortFolderNames(std::vector<Subfolder>& subfolders)
{
    std::stable_sort(subfolders.begin(), subfolders.end(), [](const Subfolder& a, const Subfolder& b) {
        return CompareStringA(LOCALE_USER_DEFAULT, NORM_IGNORECASE, a.name.c_str(), static_cast<int>(a.name.size()),
                              b.name.c_str(), static_cast<int>(b.name.size())) == CSTR_LESS_THAN;
    });
}

std::optional<Subfolder> ListedSubfolder(const WIN32_FIND_DATAW& entry, const std::wstring& folder, bool wideOnly)
{
    constexpr DWORD kLeftOut = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;
    const std::wstring_view name = entry.cFileName;
    if (!(entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) || (entry.dwFileAttributes & kLeftOut) || name == L"." ||
        name == L"..")
        return std::nullopt;
    ListedName listed = ListName(entry);
    if (wideOnly)
        listed.reach = WideOnlyReach(entry);
    // A folder is opened only by a name: in the `\\?\` form the platform would give back a
    // current folder that the ANSI calls misread again (a device name among its folders). One
    // that no ANSI name reaches is opened by the wide calls, and the lists follow it in that form.
    std::string opensAs;
    if (listed.reach.how == path_rules::Reach::ByText)
        opensAs = listed.text;
    else if (listed.reach.how == path_rules::Reach::ByShortName)
        opensAs = listed.reach.shortName;
    return Subfolder{std::move(listed.text), std::move(opensAs), WideReachingPath(folder, listed.reach)};
}
