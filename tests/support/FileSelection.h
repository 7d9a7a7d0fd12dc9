// Selecting a file in the real file list as the user does: a click on its item.
#pragma once

#include <string>

#include "main/Unit1.h"

namespace testing_support {

// Selects the item named `name` in the file list and raises the list's click event, as a click does.
void SelectFile(TForm1& form, const std::string& name);
// The same for the item at `index`.
void SelectFileAt(TForm1& form, int index);

}  // namespace testing_support
