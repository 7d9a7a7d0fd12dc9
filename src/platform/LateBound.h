// Functions of system DLLs that only some paths of the program need, found on their first call. A DLL
// linked the usual way is loaded, with everything it pulls in, before the program starts: under Wine,
// shell32, comdlg32 and mpr made start-up tens of milliseconds longer for a window that needs none of
// them to show. Each DLL is loaded from the system folder on first use and kept; a call whose function
// cannot be found fails as the function itself fails. ole32, which every run needs, is found the same
// way, so that the exe imports only the DLLs every window program loads.
#pragma once

#include <windows.h>

#include <commdlg.h>
#include <objbase.h>
#include <shellapi.h>
#include <shlobj.h>
#include <shlwapi.h>

namespace late {

DWORD_PTR SHGetFileInfoW(LPCWSTR path, DWORD attributes, SHFILEINFOW* info, UINT infoSize, UINT flags);
HRESULT SHParseDisplayName(PCWSTR name, IBindCtx* context, PIDLIST_ABSOLUTE* list, SFGAOF wanted, SFGAOF* found);
void ILFree(PIDLIST_RELATIVE list);
PIDLIST_ABSOLUTE ILCombine(PCIDLIST_ABSOLUTE folder, PCUIDLIST_RELATIVE item);
HRESULT SHGetDesktopFolder(IShellFolder** folder);
HRESULT SHBindToParent(PCIDLIST_ABSOLUTE item, REFIID wanted, void** folder, PCUITEMID_CHILD* child);
void CoTaskMemFree(LPVOID memory);
BOOL GetSaveFileNameW(OPENFILENAMEW* dialog);
// Without comdlg32 there was no dialog to cancel: CDERR_DIALOGFAILURE.
DWORD CommDlgExtendedError();
DWORD WNetGetConnectionW(LPCWSTR localName, LPWSTR remoteName, LPDWORD length);
HRESULT CoInitializeEx(LPVOID reserved, DWORD model);
void CoUninitialize();
HRESULT CoCreateInstance(REFCLSID classId, LPUNKNOWN outer, DWORD context, REFIID interfaceId, LPVOID* object);
HRESULT CreateStreamOnHGlobal(HGLOBAL memory, BOOL deleteOnRelease, LPSTREAM* stream);
// Whether the program may give the file calls paths past MAX_PATH (Windows 10 1607 and later, for a
// program that declares itself long-path aware, where the system allows long paths); FALSE elsewhere.
BOOLEAN RtlAreLongPathsEnabled();
HRESULT SHDefExtractIconW(LPCWSTR iconFile, int index, UINT flags, HICON* large, HICON* small, UINT sizes);
// Exported by name from Windows Vista on (by ordinal 727 only on XP, which the program does not serve).
HRESULT SHGetImageList(int list, REFIID wanted, void** images);
int SHGetIconOverlayIndexW(LPCWSTR iconPath, int iconIndex);
HRESULT AssocQueryStringW(ASSOCF flags, ASSOCSTR what, LPCWSTR association, LPCWSTR extra, LPWSTR out, DWORD* size);
// Files dropped on a window from the shell.
void DragAcceptFiles(HWND window, BOOL accept);
UINT DragQueryFileW(HDROP drop, UINT index, LPWSTR file, UINT length);
void DragFinish(HDROP drop);
// The shell's icon chooser: exported by name on newer Windows, by ordinal 62 alone on older; 0 (no
// choice) where neither is found.
int PickIconDlg(HWND owner, PWSTR iconFile, UINT length, int* index);

// What Windows knows of a window's DPI, from the versions that have each function on (10 1607 for
// the three of user32, 8.1 for shcore's); each answers 0 (FALSE, or an error) where it is missing.
UINT GetDpiForWindow(HWND window);
HRESULT GetDpiForMonitor(HMONITOR monitor, int type, UINT* dpiX, UINT* dpiY);
int GetSystemMetricsForDpi(int index, UINT dpi);
BOOL AdjustWindowRectExForDpi(RECT* rect, DWORD style, BOOL menu, DWORD exStyle, UINT dpi);

}  // namespace late
