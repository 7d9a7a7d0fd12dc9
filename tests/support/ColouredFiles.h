// Files whose shell icon is a picture of many colours, for the tests of what is shown and saved: the
// test program coloured_program.exe with an icon of its own, and that icon as an .ico file. Both are
// found beside the test exe.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Fixtures.h"
#include "Pixels.h"

namespace testing_support {

// The coloured kinds of file, each copied into `folder` under `name`; the full path is returned.
std::string AddColouredProgram(const TempFolder& folder, const std::string& name);
std::string AddColouredIconFile(const TempFolder& folder, const std::string& name);

// What Windows' own icon loader shows of the coloured icon file, at the large-icon size: the picture
// that both coloured files must show.
IconPicture ColouredPicture();
// The picture as a 16-colour icon file holds it: each colour the nearest of the standard table by
// squared RGB distance, the lower index on a tie (how Windows' GDI maps them, measured under Wine).
IconPicture ReducedToStandardColours(const IconPicture& picture);
// The large icon the shell gives for the file at `path`, and for a file of a type it does not know.
IconPicture ShellIconPicture(const std::string& path);
IconPicture GenericIconPicture();

}  // namespace testing_support
