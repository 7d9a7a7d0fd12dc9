/*
 * Writes a file type into the registry's classes and takes it out again. The constructor writes
 * the user's classes, then tries to open the type's key through the merged view; only where that
 * fails does it write the machine's classes too, and machineToo_ tells the destructor whether
 * those have to go as well. Both ends notify the shell last, once the keys are written or removed.
 */
#include "RegisteredType.h"

#include <shlobj.h>

namespace testing_support {

namespace {

bool SetText(HKEY root, const std::string& key, const std::string& value)
{
    const std::string path = "Software\\Classes\\" + key;
    // The null value name stands for the key's default value, and a REG_SZ's size counts the
    // closing null.
    return RegSetKeyValueA(root, path.c_str(), nullptr, REG_SZ, value.c_str(), static_cast<DWORD>(value.size() + 1)) ==
           ERROR_SUCCESS;
}

// The shell drops what it keeps of the file types' icons and names.
void AnnounceChange()
{
    SHChangeNotify(SHCNE_ASSOCCHANGED, SHCNF_IDLIST, nullptr, nullptr);
}

}  // namespace

RegisteredType::RegisteredType(const std::string& extension, const std::string& defaultIcon) : extension_(extension)
{
    Write(HKEY_CURRENT_USER, defaultIcon);
    HKEY merged = nullptr;
    if (RegOpenKeyExA(HKEY_CLASSES_ROOT, ProgId().c_str(), 0, KEY_READ, &merged) == ERROR_SUCCESS)
        RegCloseKey(merged);
    else
        machineToo_ = Write(HKEY_LOCAL_MACHINE, defaultIcon);
    AnnounceChange();
}

RegisteredType::~RegisteredType()
{
    Remove(HKEY_CURRENT_USER);
    if (machineToo_)
        Remove(HKEY_LOCAL_MACHINE);
    AnnounceChange();
}

bool RegisteredType::Write(HKEY root, const std::string& defaultIcon) const
{
    // The extension's key points to the type by name: .xyz holds Zefirolo.Prova.xyz.
    bool written = SetText(root, extension_, ProgId()) && SetText(root, ProgId(), "File di prova") &&
                   SetText(root, ProgId() + "\\shell\\open\\command", "notepad.exe \"%1\"");
    if (!defaultIcon.empty())
        written = written && SetText(root, ProgId() + "\\DefaultIcon", defaultIcon);
    return written;
}

void RegisteredType::Remove(HKEY root) const
{
    RegDeleteTreeA(root, ("Software\\Classes\\" + extension_).c_str());
    RegDeleteTreeA(root, ("Software\\Classes\\" + ProgId()).c_str());
}

}  // namespace testing_support
