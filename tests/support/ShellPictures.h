// The shell's own picture of a file, taken from the system image list: another road than the
// program's, which asks the file's icon handler.
#pragma once

#include <windows.h>

#include <string>

#include "Pixels.h"

namespace testing_support {

// The shell's icon of the file at the plain wide path `path`, `size` pixels, drawn at its own size over
// the face colour: from the system image list of that size (32 or 48 at 96 dpi). Empty where the shell
// has no list of that size or no icon for the file.
Pixels ShellPicture(const std::wstring& path, int size);

}  // namespace testing_support
