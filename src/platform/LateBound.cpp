#include "platform/LateBound.h"

#include <winnetwk.h>

#include <string>

namespace {

// The function `name` of the system DLL `library`; nullptr when either cannot be found.
template <class Function>
Function* Find(const char* library, const char* name)
{
    char folder[MAX_PATH];
    UINT length = GetSystemDirectoryA(folder, MAX_PATH);
    if (length == 0 || length >= MAX_PATH)
        return nullptr;
    std::string path = std::string(folder, length) + "\\" + library;
    HMODULE module = LoadLibraryA(path.c_str());  // kept loaded for the rest of the program's run
    FARPROC found = module ? GetProcAddress(module, name) : nullptr;
    // Through the generic function type, which converts to any other without a warning.
    return reinterpret_cast<Function*>(reinterpret_cast<void (*)()>(found));
}

}  // namespace

namespace late {

DWORD_PTR SHGetFileInfoA(LPCSTR path, DWORD attributes, SHFILEINFOA* info, UINT infoSize, UINT flags)
{
    static auto* const function = Find<decltype(::SHGetFileInfoA)>("shell32.dll", "SHGetFileInfoA");
    return function ? function(path, attributes, info, infoSize, flags) : 0;
}

PIDLIST_ABSOLUTE SHSimpleIDListFromPath(PCWSTR path)
{
    static auto* const function = Find<decltype(::SHSimpleIDListFromPath)>("shell32.dll", "SHSimpleIDListFromPath");
    return function ? function(path) : nullptr;
}

void ILFree(PIDLIST_RELATIVE list)
{
    static auto* const function = Find<decltype(::ILFree)>("shell32.dll", "ILFree");
    if (function)
        function(list);
}

BOOL GetSaveFileNameA(OPENFILENAMEA* dialog)
{
    static auto* const function = Find<decltype(::GetSaveFileNameA)>("comdlg32.dll", "GetSaveFileNameA");
    return function ? function(dialog) : FALSE;
}

DWORD WNetGetConnectionA(LPCSTR localName, LPSTR remoteName, LPDWORD length)
{
    static auto* const function = Find<decltype(::WNetGetConnectionA)>("mpr.dll", "WNetGetConnectionA");
    return function ? function(localName, remoteName, length) : ERROR_NO_NETWORK;
}

HRESULT CoInitializeEx(LPVOID reserved, DWORD model)
{
    static auto* const function = Find<decltype(::CoInitializeEx)>("ole32.dll", "CoInitializeEx");
    return function ? function(reserved, model) : E_NOTIMPL;
}

void CoUninitialize()
{
    static auto* const function = Find<decltype(::CoUninitialize)>("ole32.dll", "CoUninitialize");
    if (function)
        function();
}

}  // namespace late
