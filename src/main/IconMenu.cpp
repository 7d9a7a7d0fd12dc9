/*
 * Builds the popup menu with the IconCommand values as item identifiers, so that the identifier
 * the tracking returns converts straight back to a command.
 */
#include "main/IconMenu.h"

#include "platform/Errors.h"

namespace {

void Append(HMENU menu, IconCommand command, const wchar_t* text, bool enabled)
{
    if (!AppendMenuW(menu, MF_STRING | (enabled ? MF_ENABLED : MF_GRAYED), static_cast<UINT_PTR>(command), text))
        throw Exception(L"Cannot make the icon's menu");
}

}  // namespace

UniqueMenu MakeIconMenu(bool captured)
{
    // Owned from here on, so a throwing Append destroys the half-made menu.
    UniqueMenu menu(CreatePopupMenu());
    if (!menu)
        throw Exception(L"Cannot make the icon's menu");
    Append(menu.get(), IconCommand::Copy, L"&Copia\tCtrl+C", captured);
    Append(menu.get(), IconCommand::Save, L"&Salva icona...", true);
    Append(menu.get(), IconCommand::Choose, L"Scegli &icona...", captured);
    return menu;
}

IconCommand TrackIconMenu(HMENU menu, HWND owner, POINT screenPoint)
{
    // TPM_RETURNCMD makes the call return the chosen identifier; 0, for no choice, is
    // IconCommand::None.
    const UINT flags = TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_LEFTALIGN | TPM_TOPALIGN;
    const BOOL chosen = TrackPopupMenuEx(menu, flags, screenPoint.x, screenPoint.y, owner, nullptr);
    return static_cast<IconCommand>(chosen);
}
