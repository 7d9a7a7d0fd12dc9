// The shell's own picture of a file, taken from the system image list: another road than the
// program's, which asks the file's icon handler.
#pragma once

#include <windows.h>

#include <string>

#include "Pixels.h"
#include "platform/Handles.h"

namespace testing_support {

// The shell's icon of the file at the plain wide path `path`, `size` pixels, drawn at its own size over
// the face colour: from the system image list of that size (32 or 48 at 96 dpi). Empty where the shell
// has no list of that size or no icon for the file.
Pixels ShellPicture(const std::wstring& path, int size);

// The shell's own icon of the file at `path`, `size` pixels, by roads of its own: the small and large
// icons of SHGetFileInfo, and the system image lists of the larger sizes through the common controls'
// ImageList_GetIcon. None where no list is of that size.
UniqueIcon ShellIconOfSize(const std::string& path, int size);

}  // namespace testing_support
