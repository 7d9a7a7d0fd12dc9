// The shell's item list of a file or folder, made from its full path by the shell's documented calls.
// The shell's parser applies the path rules, which drop a trailing dot or space and make a device of
// "aux.log"; a path with such a name is reached by parsing the folder above it and finding the name
// among that folder's items, as the shell itself lists them.
#pragma once

#include <windows.h>

#include <shlobj.h>

#include <memory>
#include <string>

#include "platform/ComPtr.h"
#include "platform/LateBound.h"
#include "platform/Paths.h"

struct ItemIdListFree {
    void operator()(ITEMIDLIST* list) const noexcept { late::ILFree(list); }
};
using UniqueItemIdList = std::unique_ptr<ITEMIDLIST, ItemIdListFree>;

// The item list of the plain full path `path`; empty where the shell cannot make one (a path the
// shell cannot parse, a name that is not there).
UniqueItemIdList ItemListOf(const LongForm& path);
inline UniqueItemIdList ItemListOf(const std::wstring& path)
{
    return ItemListOf(LongForm{path, EveryNameReachable(path)});
}

// The icon handler of the item `item`, as the folder that holds it gives it (IShellFolder::GetUIObjectOf
// with the item's last part); empty where the folder gives none.
UniqueCom<IExtractIconW> IconHandlerOf(PCIDLIST_ABSOLUTE item);
