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

namespace late {

DWORD_PTR SHGetFileInfoA(LPCSTR path, DWORD attributes, SHFILEINFOA* info, UINT infoSize, UINT flags);
PIDLIST_ABSOLUTE SHSimpleIDListFromPath(PCWSTR path);
void ILFree(PIDLIST_RELATIVE list);
BOOL GetSaveFileNameW(OPENFILENAMEW* dialog);
// Without comdlg32 there was no dialog to cancel: CDERR_DIALOGFAILURE.
DWORD CommDlgExtendedError();
DWORD WNetGetConnectionA(LPCSTR localName, LPSTR remoteName, LPDWORD length);
HRESULT CoInitializeEx(LPVOID reserved, DWORD model);
void CoUninitialize();
HRESULT SHDefExtractIconA(LPCSTR iconFile, int index, UINT flags, HICON* large, HICON* small, UINT sizes);

// What Windows knows of a window's DPI, from the versions that have each function on (10 1607 for
// the three of user32, 8.1 for shcore's); each answers 0 (FALSE, or an error) where it is missing.
UINT GetDpiForWindow(HWND window);
HRESULT GetDpiForMonitor(HMONITOR monitor, int type, UINT* dpiX, UINT* dpiY);
int GetSystemMetricsForDpi(int index, UINT dpi);
BOOL AdjustWindowRectExForDpi(RECT* rect, DWORD style, BOOL menu, DWORD exStyle, UINT dpi);

}  // namespace late
