#include "vcl/SaveDialog.h"

#include <windows.h>

#include <commdlg.h>

#include "platform/AnsiText.h"
#include "platform/LateBound.h"
#include "vcl/Application.h"
#include "vcl/DialogError.h"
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
        if (message == WM_NOTIFY && reinterpret_cast<OFNOTIFYW*>(lParam)->hdr.code == CDN_INITDONE)
            PlaceOnMonitor(GetParent(hookDialog));  // the hook is a child of the Explorer-style dialog
        return UINT_PTR{0};
    });
}

}  // namespace

bool TSaveDialog::Execute()
{
    std::wstring filter = WideFromAnsi(Filter);
    for (wchar_t& c : filter)
        if (c == L'|')
            c = L'\0';
    filter.append(2, L'\0');
    const std::wstring defaultExt = WideFromAnsi(DefaultExt);

    // The wide form, with room for the longest path the dialog may hand back and its NUL: the ANSI one
    // hands back the path in the code page, losing the letters it lacks, and cut to fit its buffer.
    std::wstring file(MaxPathLength + 1, L'\0');
    FileName.copy(file.data(), MaxPathLength);

    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = Application ? Application->Handle() : nullptr;
    dialog.lpstrFilter = filter.c_str();
    dialog.nFilterIndex = static_cast<DWORD>(FilterIndex);
    dialog.lpstrFile = file.data();
    dialog.nMaxFile = static_cast<DWORD>(file.size());
    dialog.lpstrDefExt = defaultExt.empty() ? nullptr : defaultExt.c_str();
    dialog.Flags = OFN_EXPLORER | OFN_ENABLEHOOK | OFN_NOCHANGEDIR | (OverwritePrompt ? OFN_OVERWRITEPROMPT : 0) |
                   (HideReadOnly ? OFN_HIDEREADONLY : 0) | (EnableSizing ? OFN_ENABLESIZING : 0);
    dialog.lpfnHook = DialogHook;

    BOOL confirmed;
    DWORD failure;
    {
        ModalWindowScope modal(dialog.hwndOwner);
        confirmed = late::GetSaveFileNameW(&dialog);
        // Asked at once: the code is the last common dialog call's. Zero is the user's cancel.
        failure = confirmed ? 0 : late::CommDlgExtendedError();
    }
    if (failure)
        throw EDialogError(failure);
    if (!confirmed)
        return false;
    FileName = file.c_str();
    FilterIndex = static_cast<int>(dialog.nFilterIndex);
    return true;
}
