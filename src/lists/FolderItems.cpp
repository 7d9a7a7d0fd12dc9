#include "lists/FolderItems.h"

#include <algorithm>
#include <utility>

#include "lists/LowerCase.h"
#include "lists/NameComparison.h"
#include "platform/Paths.h"

namespace {

constexpr int kIndentStep = 4;
constexpr int kFirstIndent = 2;

std::vector<std::wstring> SplitNames(const std::wstring& rest)
{
    std::vector<std::wstring> names;
    std::size_t start = 0;
    while (start < rest.size()) {
        std::size_t end = rest.find(L'\\', start);
        if (end == std::wstring::npos)
            end = rest.size();
        // Empty pieces are dropped, so a doubled or trailing backslash adds no name.
        if (end > start)
            names.push_back(rest.substr(start, end - start));
        start = end + 1;
    }
    return names;
}

}  // namespace

// "C:\Work\Src" gives the root "C:\" with Work and Src; "\\server\share\docs" gives
// "\\server\share\" with docs.
FolderPath SplitFolderPath(const std::wstring& folder)
{
    std::size_t rootLength = 0;
    if (folder.size() >= 2 && folder[1] == L':') {
        rootLength = folder.size() > 2 && folder[2] == L'\\' ? 3 : 2;
    } else if (folder.size() >= 2 && folder[0] == L'\\' && folder[1] == L'\\') {
        // Two backslashes, the server, a backslash, the share.
        std::size_t share = folder.find(L'\\', 2);
        std::size_t end = share == std::wstring::npos ? std::wstring::npos : folder.find(L'\\', share + 1);
        rootLength = end == std::wstring::npos ? folder.size() : end + 1;
    } else {
        return {folder, {}};  // not a full path: shown as one item
    }
    std::wstring root = folder.substr(0, rootLength);
    // A bare "C:" or "\\server\share" gets its backslash here, so the root has one in either form.
    if (root.back() != L'\\')
        root += L'\\';
    return {root, SplitNames(folder.substr(rootLength))};
}

int PathItemIndent(int level)
{
    return kIndentStep * level + kFirstIndent;
}

int SubfolderIndent(const std::wstring& folder)
{
    // Counts backslashes instead of path rows: "C:\Work" has one, giving 4 * 2 + 2 = 10, one step
    // in from Work's own 6. "C:\" also has one, so its subfolders stand at 10 too.
    int backslashes = static_cast<int>(std::count(folder.begin(), folder.end(), L'\\'));
    return kIndentStep * (backslashes + 1) + kFirstIndent;
}

bool ShowsLowerCase(std::optional<DWORD> volumeFlags)
{
    // Names are lowered when the volume neither preserves case nor tells it apart; with no flags
    // known they stay as they are.
    return volumeFlags && !(*volumeFlags & (FS_CASE_IS_PRESERVED | FS_CASE_SENSITIVE));
}

std::vector<FolderItem> BuildFolderItems(const std::wstring& folder, const std::vector<Subfolder>& subfolders,
                                         bool lowerCase)
{
    auto item = [lowerCase](const std::wstring& name, std::wstring path, FolderPicture picture, int indent) {
        return FolderItem{lowerCase ? LowerCase(name) : name, std::move(path), picture, indent};
    };
    FolderPath path = SplitFolderPath(folder);
    std::vector<FolderItem> items;
    items.reserve(path.names.size() + 1 + subfolders.size());

    items.push_back(item(path.root, path.root, FolderPicture::Open, PathItemIndent(0)));
    std::wstring reached = path.root;
    for (const std::wstring& name : path.names) {
        reached = JoinPath(reached, name);
        items.push_back(item(name, reached, FolderPicture::Open, PathItemIndent(static_cast<int>(items.size()))));
    }
    items.back().picture = FolderPicture::Current;

    const int subfolderIndent = SubfolderIndent(folder);
    for (const Subfolder& subfolder : subfolders)
        items.push_back(item(subfolder.name, subfolder.reachable ? JoinPath(folder, subfolder.name) : std::wstring(),
                             FolderPicture::Closed, subfolderIndent));
    return items;
}

void SortFolderNames(std::vector<Subfolder>& subfolders)
{
    // Stable, so names that compare as equal keep the order they were read in.
    std::stable_sort(subfolders.begin(), subfolders.end(), [](const Subfolder& a, const Subfolder& b) {
        return CompareNames(a.name, b.name) == CSTR_LESS_THAN;
    });
}

std::optional<Subfolder> ListedSubfolder(const WIN32_FIND_DATAW& entry)
{
    constexpr DWORD kLeftOut = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;
    const std::wstring_view name = entry.cFileName;
    if (!(entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) || (entry.dwFileAttributes & kLeftOut) || name == L"." ||
        name == L"..")
        return std::nullopt;
    // A folder is opened by its wide path, which reaches it whatever its name, unless the name holds
    // a separator.
    return Subfolder{std::wstring(name), name.find_first_of(L"\\/") == std::wstring_view::npos};
}
