/*
 * Writes a shortcut file through the shell's COM link object, reporting a failure of any step as
 * false.
 */
#include "Shortcuts.h"

#include <windows.h>

#include <shlobj.h>

#include "platform/ComApartment.h"

namespace testing_support {

bool MakeShortcut(const std::wstring& link, const std::wstring& target)
{
    // Declared first so that it is destroyed last, after both interfaces are released.
    const ComApartment apartment;
    IShellLinkW* made = nullptr;
    if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                reinterpret_cast<void**>(&made))))
        return false;
    IPersistFile* file = nullptr;
    bool saved = SUCCEEDED(made->SetPath(target.c_str())) &&
                 SUCCEEDED(made->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file)));
    // Still null if SetPath or QueryInterface failed; saved is then already false.
    if (file) {
        saved = saved && SUCCEEDED(file->Save(link.c_str(), TRUE));
        file->Release();
    }
    made->Release();
    return saved;
}

}  // namespace testing_support
