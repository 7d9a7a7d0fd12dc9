// A file type registered by a test for as long as it runs.
#pragma once

#include <windows.h>

#include <string>

namespace testing_support {

// A file type registered for the user for as long as the object lives: a name, an open command and,
// where given, its icon's place. Windows shows the user's classes merged into HKEY_CLASSES_ROOT; Wine 8's
// shell reads only the machine's, so where the merged view does not show the user's key the machine's
// classes get the same keys, which stand in for it.
class RegisteredType {
public:
    // `extension` (".xyz") with an open command and, where `defaultIcon` is given, that icon.
    explicit RegisteredType(const std::string& extension, const std::string& defaultIcon = {});
    ~RegisteredType();
    RegisteredType(const RegisteredType&) = delete;
    RegisteredType& operator=(const RegisteredType&) = delete;

private:
    bool Write(HKEY root, const std::string& defaultIcon) const;
    void Remove(HKEY root) const;
    std::string ProgId() const { return "Zefirolo.Prova" + extension_; }

    std::string extension_;
    bool machineToo_ = false;
};

}  // namespace testing_support
