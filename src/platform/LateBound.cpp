#include "platform/LateBound.h"

#include <cderr.h>
#include <winnetwk.h>

#include <cstring>
#include <string>

namespace {

// The function `name` of the system DLL `library`; nullptr when either cannot be found.
template <class Function>
Function* Find(const char* library, const char* name)
{
    wchar_t folder[MAX_PATH];
    UINT length = GetSystemDirectoryW(folder, MAX_PATH);
    if (length == 0 || length >= MAX_PATH)
        return nullptr;
    // The libraries' names are plain ASCII.
    std::wstring path = std::wstring(folder, length) + L"\\" + std::wstring(library, library + std::strlen(library));
    HMODULE module = LoadLibraryW(path.c_str());  // kept loaded for the rest of the program's run
    FARPROC found = module ? GetProcAddress(module, name) : nullptr;
    // Through the generic function type, which converts to any other without a warning.
    return reinterpret_cast<Function*>(reinterpret_cast<void (*)()>(found));
}

}  // namespace

namespace late {

DWORD_PTR SHGetFileInfoW(LPCWSTR path, DWORD attributes, SHFILEINFOW* info, UINT infoSize, UINT flags)
{
    static auto* const function = Find<decltype(::SHGetFileInfoW)>("shell32.dll", "SHGetFileInfoW");
    return function ? function(path, attributes, info, infoSize, flags) : 0;
}

HRESULT SHParseDisplayName(PCWSTR name, IBindCtx* context, PIDLIST_ABSOLUTE* list, SFGAOF wanted, SFGAOF* found)
{
    static auto* const function = Find<decltype(::SHParseDisplayName)>("shell32.dll", "SHParseDisplayName");
    // A failure code, so callers that test the HRESULT stop before they use `list`, which nothing
    // has set.
    return function ? function(name, context, list, wanted, found) : E_NOTIMPL;
}

void ILFree(PIDLIST_RELATIVE list)
{
    static auto* const function = Find<decltype(::ILFree)>("shell32.dll", "ILFree");
    if (function)
        function(list);
}

PIDLIST_ABSOLUTE ILCombine(PCIDLIST_ABSOLUTE folder, PCUIDLIST_RELATIVE item)
{
    static auto* const function = Find<decltype(::ILCombine)>("shell32.dll", "ILCombine");
    return function ? function(folder, item) : nullptr;
}

HRESULT SHGetDesktopFolder(IShellFolder** folder)
{
    static auto* const function = Find<decltype(::SHGetDesktopFolder)>("shell32.dll", "SHGetDesktopFolder");
    return function ? function(folder) : E_NOTIMPL;
}

HRESULT SHBindToParent(PCIDLIST_ABSOLUTE item, REFIID wanted, void** folder, PCUITEMID_CHILD* child)
{
    static auto* const function = Find<decltype(::SHBindToParent)>("shell32.dll", "SHBindToParent");
    return function ? function(item, wanted, folder, child) : E_NOTIMPL;
}

void CoTaskMemFree(LPVOID memory)
{
    static auto* const function = Find<decltype(::CoTaskMemFree)>("ole32.dll", "CoTaskMemFree");
    if (function)
        function(memory);
}

BOOL GetSaveFileNameW(OPENFILENAMEW* dialog)
{
    static auto* const function = Find<decltype(::GetSaveFileNameW)>("comdlg32.dll", "GetSaveFileNameW");
    // FALSE is also the answer when the user cancels; CommDlgExtendedError tells the two apart,
    // being nonzero when comdlg32 could not be used.
    return function ? function(dialog) : FALSE;
}

DWORD CommDlgExtendedError()
{
    static auto* const function = Find<decltype(::CommDlgExtendedError)>("comdlg32.dll", "CommDlgExtendedError");
    return function ? function() : CDERR_DIALOGFAILURE;
}

DWORD WNetGetConnectionW(LPCWSTR localName, LPWSTR remoteName, LPDWORD length)
{
    static auto* const function = Find<decltype(::WNetGetConnectionW)>("mpr.dll", "WNetGetConnectionW");
    return function ? function(localName, remoteName, length) : ERROR_NO_NETWORK;
}

HRESULT CoInitializeEx(LPVOID reserved, DWORD model)
{
    static auto* const function = Find<decltype(::CoInitializeEx)>("ole32.dll", "CoInitializeEx");
    // As a failure, this must not be paired with a CoUninitialize call.
    return function ? function(reserved, model) : E_NOTIMPL;
}

void CoUninitialize()
{
    static auto* const function = Find<decltype(::CoUninitialize)>("ole32.dll", "CoUninitialize");
    if (function)
        function();
}

HRESULT CoCreateInstance(REFCLSID classId, LPUNKNOWN outer, DWORD context, REFIID interfaceId, LPVOID* object)
{
    static auto* const function = Find<decltype(::CoCreateInstance)>("ole32.dll", "CoCreateInstance");
    // The same code COM gives for a class that is not registered, so one fallback in the caller
    // serves both cases. `object` is not set to null here.
    return function ? function(classId, outer, context, interfaceId, object) : REGDB_E_CLASSNOTREG;
}

HRESULT CreateStreamOnHGlobal(HGLOBAL memory, BOOL deleteOnRelease, LPSTREAM* stream)
{
    static auto* const function = Find<decltype(::CreateStreamOnHGlobal)>("ole32.dll", "CreateStreamOnHGlobal");
    return function ? function(memory, deleteOnRelease, stream) : E_NOTIMPL;
}

HRESULT SHDefExtractIconW(LPCWSTR iconFile, int index, UINT flags, HICON* large, HICON* small, UINT sizes)
{
    static auto* const function = Find<decltype(::SHDefExtractIconW)>("shell32.dll", "SHDefExtractIconW");
    return function ? function(iconFile, index, flags, large, small, sizes) : E_NOTIMPL;
}

HRESULT SHGetImageList(int list, REFIID wanted, void** images)
{
    static auto* const function = Find<decltype(::SHGetImageList)>("shell32.dll", "SHGetImageList");
    return function ? function(list, wanted, images) : E_NOTIMPL;
}

int SHGetIconOverlayIndexW(LPCWSTR iconPath, int iconIndex)
{
    static auto* const function = Find<decltype(::SHGetIconOverlayIndexW)>("shell32.dll", "SHGetIconOverlayIndexW");
    return function ? function(iconPath, iconIndex) : -1;
}

HRESULT AssocQueryStringW(ASSOCF flags, ASSOCSTR what, LPCWSTR association, LPCWSTR extra, LPWSTR out, DWORD* size)
{
    static auto* const function = Find<decltype(::AssocQueryStringW)>("shlwapi.dll", "AssocQueryStringW");
    return function ? function(flags, what, association, extra, out, size) : E_NOTIMPL;
}

void DragAcceptFiles(HWND window, BOOL accept)
{
    static auto* const function = Find<decltype(::DragAcceptFiles)>("shell32.dll", "DragAcceptFiles");
    if (function)
        function(window, accept);
}

UINT DragQueryFileW(HDROP drop, UINT index, LPWSTR file, UINT length)
{
    static auto* const function = Find<decltype(::DragQueryFileW)>("shell32.dll", "DragQueryFileW");
    return function ? function(drop, index, file, length) : 0;
}

void DragFinish(HDROP drop)
{
    static auto* const function = Find<decltype(::DragFinish)>("shell32.dll", "DragFinish");
    if (function)
        function(drop);
}

int PickIconDlg(HWND owner, PWSTR iconFile, UINT length, int* index)
{
    static auto* const function = [] {
        auto* byName = Find<decltype(::PickIconDlg)>("shell32.dll", "PickIconDlg");
        return byName ? byName : Find<decltype(::PickIconDlg)>("shell32.dll", MAKEINTRESOURCEA(62));
    }();
    return function ? function(owner, iconFile, length, index) : 0;
}

// Find casts to whatever type it is given, so the compiler cannot catch a mistake in a
// hand-written signature like this one.
typedef BOOLEAN WINAPI RtlAreLongPathsEnabledFunction();

BOOLEAN RtlAreLongPathsEnabled()
{
    static auto* const function = Find<RtlAreLongPathsEnabledFunction>("ntdll.dll", "RtlAreLongPathsEnabled");
    // FALSE makes CurrentFolderCanHold keep to the MAX_PATH limit: a folder of 258 characters
    // without a final backslash counts as 259 and fits, one of 259 does not.
    return function ? function() : FALSE;
}

// Declared here: the headers show them only to programs that need a newer Windows than this one.
typedef UINT WINAPI GetDpiForWindowFunction(HWND);
// The plain int stands where Windows has an enumeration of the same size.
typedef HRESULT WINAPI GetDpiForMonitorFunction(HMONITOR, int, UINT*, UINT*);
typedef int WINAPI GetSystemMetricsForDpiFunction(int, UINT);
typedef BOOL WINAPI AdjustWindowRectExForDpiFunction(RECT*, DWORD, BOOL, DWORD, UINT);

UINT GetDpiForWindow(HWND window)
{
    static auto* const function = Find<GetDpiForWindowFunction>("user32.dll", "GetDpiForWindow");
    // No window has a DPI of 0, so callers can take it as "not known".
    return function ? function(window) : 0;
}

HRESULT GetDpiForMonitor(HMONITOR monitor, int type, UINT* dpiX, UINT* dpiY)
{
    static auto* const function = Find<GetDpiForMonitorFunction>("shcore.dll", "GetDpiForMonitor");
    return function ? function(monitor, type, dpiX, dpiY) : E_NOTIMPL;
}

int GetSystemMetricsForDpi(int index, UINT dpi)
{
    static auto* const function = Find<GetSystemMetricsForDpiFunction>("user32.dll", "GetSystemMetricsForDpi");
    return function ? function(index, dpi) : 0;
}

BOOL AdjustWindowRectExForDpi(RECT* rect, DWORD style, BOOL menu, DWORD exStyle, UINT dpi)
{
    static auto* const function = Find<AdjustWindowRectExForDpiFunction>("user32.dll", "AdjustWindowRectExForDpi");
    // `rect` keeps the client size it came with, so a caller that ignores FALSE would use it as
    // the window size.
    return function ? function(rect, style, menu, exStyle, dpi) : FALSE;
}

}  // namespace late
