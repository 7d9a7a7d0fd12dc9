// Shortcuts made as the shell makes them, for the tests of what the program shows and saves of one.
#pragma once

#include <string>

namespace testing_support {

// Writes a shortcut at `link` to `target`, naming no icon of its own; false where the shell refuses.
bool MakeShortcut(const std::wstring& link, const std::wstring& target);

}  // namespace testing_support
