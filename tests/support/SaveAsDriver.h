// Saving as the user does it on the real window: the Save button pressed, then each box that comes up
// (the platform's Save As dialog, its own questions, the program's message boxes) read and answered.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "DialogWatcher.h"
#include "main/Unit1.h"

namespace testing_support {

// What the user does in one box.
struct Answer {
    enum Kind { Name, Cancel, Yes, No, Ok } kind;
    std::wstring name;  // for Name: typed into the Save As dialog's file name field, in any script
    int fileType = 0;   // for Name: the file type chosen first (from 1), as a pick in the type list; 0 none
};

// The Save As dialog's file type list; null in any other box.
HWND FileTypeList(HWND dialog);

// The Save As dialog's file name field (the newer dialog's, else the older one's); null in any other box.
HWND FileNameField(HWND dialog);

// Presses Save and gives each box that comes up the next of `answers`; a box past them is cancelled.
// Returns each box as it showed, the Save As dialog with the name it proposed as its text and the type
// it proposed as its fileType.
std::vector<SeenDialog> SaveAnswering(TForm1& form, std::deque<Answer> answers);

// What came up while a user who wants the file saved saved it: the name typed once, every question
// of the dialog answered Yes, every message box closed; a dialog that comes back is cancelled.
struct SaveRun {
    std::vector<SeenDialog> programBoxes;   // the program's own message boxes
    std::vector<std::wstring> dialogBoxes;  // the Save As dialog's own questions and warnings
    int dialogShown = 0;

    std::vector<std::wstring> ProgramTexts() const;
};

SaveRun SaveIconAs(TForm1& form, const std::wstring& target);

}  // namespace testing_support
