// Helpers for the tests of selecting and saving: selecting a file in the real list as the user does,
// the image's painted pixels, and another program holding a file open.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "main/Unit1.h"

namespace testing_support {

// Selects the item named `name` in the file list and raises the list's click event, as a click does.
void SelectFile(TForm1& form, const std::string& name);
// The same for the item at `index`.
void SelectFileAt(TForm1& form, int index);

// Presses the Save button and types `target` into the Save As dialog. Any other box that comes up
// is answered with OK (Yes to a question); the texts of the program's own message boxes are returned.
std::vector<std::string> SaveIconAs(TForm1& form, const std::string& target);

// The image's 78 x 78 pixels as it paints them, as 0x00RRGGBB values, row by row from the top.
std::vector<COLORREF> PaintedImage(TForm1& form);
// The pixels of `area` of the form's client area as the screen shows them once every paint is done,
// in the same form.
std::vector<COLORREF> OnScreen(TForm1& form, RECT area);

// The smallest rectangle holding every pixel that differs from the face colour.
RECT DrawnArea(const std::vector<COLORREF>& pixels, int width, int height);

// An icon drawn in the test: `width` x `height`, a filled square of `colour` with a transparent border.
HICON MakeTestIcon(int width, int height, COLORREF colour);

// A program of its own holding `path` open for writing with no sharing, until destroyed.
class FileHolder {
public:
    explicit FileHolder(const std::string& path);
    ~FileHolder();
    FileHolder(const FileHolder&) = delete;
    FileHolder& operator=(const FileHolder&) = delete;

private:
    void End();

    PROCESS_INFORMATION process_{};
};

}  // namespace testing_support
