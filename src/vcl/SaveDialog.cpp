#include "vcl/SaveDialog.h"

#include <windows.h>

#include <commdlg.h>

#include "platform/LateBound.h"
#include "vcl/Application.h"
#include "vcl/ErrorBoundary.h"
#include "vcl/Form.h"
#include "vcl/ModalWindow.h"

namespace {

// Centred horizontally on the monitor of the active window (else the main window's, else the first
// one), its top a third of the free height down.
void PlaceOnMonitor(HWND dialog)
{
    HWND reference = GetActiveWindow();
    if ((!reference || reference == dialog) && Application && Application->MainForm())
        reference = Application->MainForm()->Handle();
    HMONITOR monitor = reference ? MonitorFromWindow(reference, MONITOR_DEFAULTTOPRIMARY)
                                 : MonitorFromPoint({0, 0}, MONITOR_DEFAULTTOPRIMARY);
    MONITORINFO info{};
    info.cbSize = sizeof info;
    GetMonitorInfoA(monitor, &info);
    RECT bounds{};
    GetWindowRect(dialog, &bounds);
    int width = bounds.right - bounds.left;
    int height = bounds.bottom - bounds.top;
    const RECT& area = info.rcMonitor;
    int left = area.left + (area.right - area.left - width) / 2;
    int top = area.top + (area.bottom - area.top - height) / 3;
    SetWindowPos(dialog, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

UINT_PTR CALLBACK DialogHook(HWND hookDialog, UINT message, WPARAM, LPARAM lParam) noexcept
{
    return AtErrorBoundary(UINT_PTR{0}, [&] {
        if (message == WM_NOTIFY && reinterpret_cast<OFNOTIFYA*>(lParam)->hdr.code == CDN_INITDONE)
            PlaceOnMonitor(GetParent(hookDialog));  // the hook is a child of the Explorer-style dialog
        return UINT_PTR{0};
    });
}

}  // namespace

bool TSaveDialog::Execute()
{
    std::string filter = Filter;
    for (char& c : filter)
        if (c == '|')
            c = '\0';
    filter.append(2, '\0');

    char file[MAX_PATH] = {};
    lstrcpynA(file, FileName.c_str(), MAX_PATH);

    OPENFILENAMEA dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = Application ? Application->Handle() : nullptr;
    dialog.lpstrFilter = filter.c_str();
    dialog.nFilterIndex = static_cast<DWORD>(FilterIndex);
    dialog.lpstrFile = file;
    dialog.nMaxFile = MAX_PATH;
    dialog.lpstrDefExt = DefaultExt.empty() ? nullptr : DefaultExt.c_str();
    dialog.Flags = OFN_EXPLORER | OFN_ENABLEHOOK | OFN_NOCHANGEDIR | (OverwritePrompt ? OFN_OVERWRITEPROMPT : 0) |
                   (HideReadOnly ? OFN_HIDEREADONLY : 0) | (EnableSizing ? OFN_ENABLESIZING : 0);
    dialog.lpfnHook = DialogHook;

    BOOL confirmed;
    {
        ModalWindowScope modal(dialog.hwndOwner);
        confirmed = late::GetSaveFileNameA(&dialog);
    }
    if (!confirmed)
        return false;
    FileName = file;
    FilterIndex = static_cast<int>(dialog.nFilterIndex);
    return true;
}
