#include "platform/ShellItems.h"

#include "platform/AnsiText.h"
#include "platform/ComPtr.h"
#include "platform/Paths.h"

namespace {

// The text of a STRRET that the shell gave for `child`; its memory, where it has some, is freed.
std::wstring TextOf(STRRET& text, PCUITEMID_CHILD child)
{
    switch (text.uType) {
    case STRRET_WSTR: {
        std::wstring result = text.pOleStr ? text.pOleStr : L"";
        late::CoTaskMemFree(text.pOleStr);
        return result;
    }
    case STRRET_CSTR:
        return WideFromAnsi(text.cStr);
    // The text lies inside the child's own item, so `child` must still be alive here.
    case STRRET_OFFSET:
        return WideFromAnsi(reinterpret_cast<const char*>(child) + text.uOffset);
    default:
        return {};
    }
}

// The item of the folder `folder` whose parsing name is `name`, as an item list from the desktop.
UniqueItemIdList ChildNamed(PCIDLIST_ABSOLUTE folder, const std::wstring& name)
{
    UniqueCom<IShellFolder> desktop;
    if (FAILED(late::SHGetDesktopFolder(desktop.Put())) || !desktop)
        return {};
    UniqueCom<IShellFolder> parent;
    // The desktop binds to a folder below it; the desktop itself is its empty list.
    if (folder->mkid.cb == 0)
        parent = std::move(desktop);
    else if (FAILED(desktop->BindToObject(folder, nullptr, COM_PPV_ARGS(parent))) || !parent)
        return {};
    UniqueCom<IEnumIDList> items;
    constexpr SHCONTF kEverything = SHCONTF_FOLDERS | SHCONTF_NONFOLDERS | SHCONTF_INCLUDEHIDDEN;
    if (parent->EnumObjects(nullptr, kEverything, items.Put()) != S_OK || !items)
        return {};
    PITEMID_CHILD child = nullptr;
    while (items->Next(1, &child, nullptr) == S_OK) {
        UniqueItemIdList owned(child);
        STRRET parsingName{};
        if (SUCCEEDED(parent->GetDisplayNameOf(child, SHGDN_INFOLDER | SHGDN_FORPARSING, &parsingName)) &&
            TextOf(parsingName, child) == name)
            return UniqueItemIdList(late::ILCombine(folder, child));
    }
    return {};
}

}  // namespace

UniqueItemIdList ItemListOf(const LongForm& longForm)
{
    const std::wstring& path = longForm.path;
    if (longForm.everyNameReachable) {
        PIDLIST_ABSOLUTE list = nullptr;
        if (FAILED(late::SHParseDisplayName(path.c_str(), nullptr, &list, 0, nullptr)))
            return {};
        return UniqueItemIdList(list);
    }
    const std::size_t last = path.find_last_of(L'\\');
    if (last == std::wstring::npos || last + 1 >= path.size())
        return {};
    std::wstring parent = path.substr(0, last);
    if (parent.size() == 2 && parent[1] == L':')
        parent += L'\\';  // a drive's root keeps its backslash
    UniqueItemIdList folder = ItemListOf(parent);
    return folder ? ChildNamed(folder.get(), path.substr(last + 1)) : UniqueItemIdList();
}

UniqueCom<IExtractIconW> IconHandlerOf(PCIDLIST_ABSOLUTE item)
{
    UniqueCom<IShellFolder> parent;
    PCUITEMID_CHILD child = nullptr;  // points into `item`
    if (FAILED(late::SHBindToParent(item, COM_PPV_ARGS(parent), &child)) || !parent)
        return {};
    UniqueCom<IExtractIconW> handler;
    // By the import library's IID: the headers declare the interface's uuid without defining it.
    if (FAILED(parent->GetUIObjectOf(nullptr, 1, &child, IID_IExtractIconW, nullptr, handler.PutVoid())))
        return {};
    return handler;
}
