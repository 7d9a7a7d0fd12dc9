#include "vcl/SaveDialog.h"

#include <windows.h>

#include <commdlg.h>

#include <algorithm>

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
    GetMonitorInfoW(monitor, &info);
    RECT bounds{};
    GetWindowRect(dialog, &bounds);
    int width = bounds.right - bounds.left;
    int height = bounds.bottom - bounds.top;
    const RECT& area = info.rcMonitor;
    int left = area.left + (area.right - area.left - width) / 2;
    int top = area.top + (area.bottom - area.top - height) / 3;
    SetWindowPos(dialog, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The extension a pattern names: "png" for "*.png"; none for several patterns or a wildcard in it.
std::wstring PatternExtension(const std::wstring& pattern)
{
    if (pattern.size() < 3 || pattern.compare(0, 2, L"*.") != 0)
        return {};
    std::wstring extension = pattern.substr(2);
    return extension.find_first_of(L"*?;. ") == std::wstring::npos ? extension : std::wstring();
}

UINT_PTR CALLBACK DialogHook(HWND hookDialog, UINT message, WPARAM, LPARAM lParam) noexcept
{
    return AtErrorBoundary(UINT_PTR{0}, [&] {
        if (message != WM_NOTIFY)
            return UINT_PTR{0};
        const auto* notice = reinterpret_cast<const OFNOTIFYW*>(lParam);
        HWND dialog = GetParent(hookDialog);  // the hook is a child of the Explorer-style dialog
        if (notice->hdr.code == CDN_INITDONE) {
            PlaceOnMonitor(dialog);
        } else if (notice->hdr.code == CDN_TYPECHANGE) {
            // The dialog's contract appends only its default extension to a name typed without one: it
            // follows the chosen type.
            const auto* owner = reinterpret_cast<const TSaveDialog*>(notice->lpOFN->lCustData);
            const std::wstring& extension = owner->TypeExtension(static_cast<int>(notice->lpOFN->nFilterIndex));
            SendMessageW(dialog, CDM_SETDEFEXT, 0, reinterpret_cast<LPARAM>(extension.c_str()));
        }
        return UINT_PTR{0};
    });
}

}  // namespace

const std::wstring& TSaveDialog::TypeExtension(int index) const
{
    if (index >= 1 && static_cast<std::size_t>(index) <= typeExtensions_.size() &&
        !typeExtensions_[static_cast<std::size_t>(index) - 1].empty())
        return typeExtensions_[static_cast<std::size_t>(index) - 1];
    return defaultExtension_;
}

bool TSaveDialog::Execute()
{
    std::wstring filter = Filter;
    typeExtensions_.clear();
    for (std::size_t start = 0, field = 0; start <= filter.size(); ++field) {
        const std::size_t end = std::min(filter.find(L'|', start), filter.size());
        if (field % 2 == 1)  // a pattern
            typeExtensions_.push_back(PatternExtension(filter.substr(start, end - start)));
        start = end + 1;
    }
    for (wchar_t& c : filter)
        if (c == L'|')
            c = L'\0';
    filter.append(2, L'\0');
    defaultExtension_ = DefaultExt;
    const std::wstring& proposedExtension = TypeExtension(FilterIndex);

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
    dialog.lpstrDefExt = proposedExtension.empty() ? nullptr : proposedExtension.c_str();
    dialog.Flags = OFN_EXPLORER | OFN_ENABLEHOOK | OFN_NOCHANGEDIR | (OverwritePrompt ? OFN_OVERWRITEPROMPT : 0) |
                   (HideReadOnly ? OFN_HIDEREADONLY : 0) | (EnableSizing ? OFN_ENABLESIZING : 0);
    dialog.lpfnHook = DialogHook;
    dialog.lCustData = reinterpret_cast<LPARAM>(this);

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
