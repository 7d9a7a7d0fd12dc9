#include "platform/IconLocation.h"

#include <windows.h>

#include <shlobj.h>
#include <shlwapi.h>

#include <cwctype>

#include "platform/ComPtr.h"

#include "icon/StoredIcons.h"
#include "platform/LateBound.h"
#include "platform/Paths.h"
#include "platform/ShellItems.h"
#include "platform/ShortcutIcon.h"
#include "platform/StoredIconAt.h"

namespace {

std::optional<IconLocation> IconLocationAt(const std::wstring& path, int depth);

std::wstring Trimmed(const std::wstring& text)
{
    const std::size_t first = text.find_first_not_of(L" \t");
    if (first == std::wstring::npos)
        return {};
    const std::size_t last = text.find_last_not_of(L" \t");
    return text.substr(first, last - first + 1);
}

std::wstring Expanded(const std::wstring& text)
{
    const DWORD needed = ExpandEnvironmentStringsW(text.c_str(), nullptr, 0);
    if (needed == 0)
        return text;
    std::wstring expanded(needed, L'\0');
    const DWORD written = ExpandEnvironmentStringsW(text.c_str(), expanded.data(), needed);
    if (written == 0 || written > needed)
        return text;
    expanded.resize(written - 1);
    return expanded;
}

// A file named without its folder (a DLL of the system's), found as the loader would find it.
std::wstring Found(const std::wstring& file)
{
    if (file.find(L'\\') != std::wstring::npos || file.find(L'/') != std::wstring::npos)
        return file;
    wchar_t found[MAX_PATH] = L"";
    const DWORD length = SearchPathW(nullptr, file.c_str(), nullptr, MAX_PATH, found, nullptr);
    return length > 0 && length < MAX_PATH ? std::wstring(found) : file;
}

bool IsOwnIcon(const std::wstring& file)
{
    return file == L"%1" || file == L"*";
}

// Whether the file starts as a module or an icon file does: a file that is its own icon.
bool StoresItsOwnIcon(const std::wstring& path)
{
    const FileBytes file(path);
    std::uint8_t start[4] = {};
    if (!file.Read(0, start))
        return false;
    return (start[0] == 'M' && start[1] == 'Z') || (start[0] == 0 && start[1] == 0 && start[2] == 1 && start[3] == 0);
}

// The location the extension's DefaultIcon names.
std::optional<IconLocation> TypesIconLocation(const std::wstring& path)
{
    const std::size_t name = path.find_last_of(L'\\');
    const std::size_t dot = path.find_last_of(L'.');
    if (dot == std::wstring::npos || (name != std::wstring::npos && dot < name))
        return std::nullopt;
    const std::wstring extension = path.substr(dot);
    DWORD size = 0;
    if (late::AssocQueryStringW(ASSOCF_NONE, ASSOCSTR_DEFAULTICON, extension.c_str(), nullptr, nullptr, &size) !=
            S_FALSE ||
        size == 0)
        return std::nullopt;
    std::wstring text(size, L'\0');
    if (FAILED(
            late::AssocQueryStringW(ASSOCF_NONE, ASSOCSTR_DEFAULTICON, extension.c_str(), nullptr, text.data(), &size)))
        return std::nullopt;
    text.resize(wcsnlen(text.c_str(), text.size()));
    return IconLocationFromText(text, path);
}

// A shortcut's icon, without the arrow the shell draws over it: the icon the shortcut names, else its
// target's. Nullopt where the file is no shortcut the shell can read, or names neither.
std::optional<IconLocation> ShortcutsIconLocation(const std::wstring& path, int depth)
{
    IShellLinkW* made = nullptr;
    if (FAILED(late::CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                      reinterpret_cast<void**>(&made))) ||
        !made)
        return std::nullopt;
    const UniqueCom<IShellLinkW> link(made);
    IPersistFile* opened = nullptr;
    if (FAILED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&opened))) || !opened)
        return std::nullopt;
    const UniqueCom<IPersistFile> file(opened);
    if (FAILED(file->Load(PlainPath(path).c_str(), STGM_READ)))
        return std::nullopt;
    wchar_t named[MAX_PATH] = L"";
    int index = 0;
    if (SUCCEEDED(link->GetIconLocation(named, MAX_PATH, &index)) && named[0] != L'\0')
        return IconLocationFromText(std::wstring(named) + L"," + std::to_wstring(index), path);
    wchar_t target[MAX_PATH] = L"";
    if (FAILED(link->GetPath(target, MAX_PATH, nullptr, 0)) || target[0] == L'\0')
        return std::nullopt;
    return IconLocationAt(target, depth + 1);
}

}  // namespace

std::optional<IconLocation> IconLocationFromText(const std::wstring& text, const std::wstring& self)
{
    std::wstring file = Trimmed(text);
    int index = 0;
    const std::size_t comma = file.find_last_of(L',');
    // A comma followed by a number is the index; a comma in a quoted name is part of it.
    if (comma != std::wstring::npos && file.find(L'"', comma) == std::wstring::npos) {
        const std::wstring number = Trimmed(file.substr(comma + 1));
        wchar_t* end = nullptr;
        const long value = std::wcstol(number.c_str(), &end, 10);
        if (!number.empty() && end && *end == L'\0') {
            index = static_cast<int>(value);
            file = Trimmed(file.substr(0, comma));
        }
    }
    if (file.size() >= 2 && file.front() == L'"' && file.back() == L'"')
        file = file.substr(1, file.size() - 2);
    if (file.empty())
        return std::nullopt;
    if (IsOwnIcon(file))
        return IconLocation{self, index};
    return IconLocation{Found(Expanded(file)), index};
}

std::optional<IconLocation> IconLocationOf(const std::wstring& path)
{
    return IconLocationAt(path, 0);
}

namespace {

std::optional<IconLocation> IconLocationAt(const std::wstring& path, int depth)
{
    const std::wstring plain = PlainPath(path);
    // A shortcut to a shortcut is followed once more, and no further.
    if (IsShortcutFile(plain) && depth < 2) {
        if (std::optional<IconLocation> icon = ShortcutsIconLocation(plain, depth))
            return icon;
    }
    if (plain.size() >= MAX_PATH) {
        if (StoresItsOwnIcon(plain))
            return IconLocation{plain, 0};
        return TypesIconLocation(plain);
    }
    const UniqueItemIdList item = ItemListOf(plain);
    if (!item)
        return std::nullopt;
    const UniqueCom<IExtractIconW> handler = IconHandlerOf(item.get());
    if (!handler)
        return std::nullopt;
    wchar_t file[MAX_PATH] = L"";
    int index = 0;
    UINT flags = 0;
    // S_FALSE: the handler names no icon.
    if (handler->GetIconLocation(GIL_FORSHELL, file, MAX_PATH, &index, &flags) != S_OK || (flags & GIL_NOTFILENAME) ||
        file[0] == L'\0')
        return std::nullopt;
    if (IsOwnIcon(file))
        return IconLocation{plain, index};
    return IconLocation{file, index};
}

}  // namespace
