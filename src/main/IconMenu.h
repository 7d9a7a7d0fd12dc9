// The menu of the framed icon: its items, in Italian as the rest of the window, and their state.
#pragma once

#include <windows.h>

#include "platform/Handles.h"

struct MenuTraits {
    using Handle = HMENU;
    static Handle invalid() noexcept { return nullptr; }
    static void close(Handle h) noexcept { ::DestroyMenu(h); }
};
using UniqueMenu = UniqueHandle<MenuTraits>;

// What the items do; also their identifiers in the menu.
enum class IconCommand : UINT {
    None = 0,    // the menu closed without a choice
    Copy = 1,    // "&Copia": the icon shown onto the clipboard, as Ctrl+C
    Save = 2,    // "&Salva icona...": the Save button's action
    Choose = 3,  // "Scegli &icona...": the shell's icon chooser on the file shown
};

// The menu for the icon shown. The copy and the chooser need an icon captured from a file, and are
// greyed while the placeholder is shown (`captured` false); the save is the Save button's, which saves
// the placeholder too.
UniqueMenu MakeIconMenu(bool captured);

// Shows `menu` at `screenPoint` for `owner` and waits for the user's choice.
IconCommand TrackIconMenu(HMENU menu, HWND owner, POINT screenPoint);
