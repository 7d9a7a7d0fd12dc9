// Files dropped on a window from the shell: the window's consent, and the drop's paths.
#pragma once

#include <windows.h>

#include <shellapi.h>

#include <optional>
#include <string>

#include "platform/Handles.h"

struct DropTraits {  // the drop of WM_DROPFILES: the receiver ends it with DragFinish
    using Handle = HDROP;
    static Handle invalid() noexcept { return nullptr; }
    static void close(Handle h) noexcept;
};
using UniqueDrop = UniqueHandle<DropTraits>;

// Lets the shell drop files on `window` (its WS_EX_ACCEPTFILES). A drop from a program running with
// higher rights than this one is still refused by Windows, as for every program.
void AcceptDroppedFiles(HWND window);

// The path of the first file of the drop, whatever its length; nullopt for a drop of no files.
std::optional<std::wstring> FirstDroppedPath(HDROP drop);
