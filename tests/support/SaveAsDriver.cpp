/*
 * Drives a save from the press of the button to the last box. Both kinds of run go through
 * PressSave, which clicks while a watcher hands the boxes to the run's own answering function.
 * That function knows the Save As dialog by its file name field, records what it sees and posts a
 * button press. SaveAnswering follows a list of answers given beforehand, SaveIconAs a fixed
 * course.
 */
#include "SaveAsDriver.h"

#include <mutex>

#include "Fixtures.h"
#include "MainWindow.h"
#include "vcl/BitBtn.h"

namespace testing_support {
namespace {

constexpr int kFileNameCombo = 0x47C;
constexpr int kFileNameEdit = 0x480;
constexpr int kFileTypeCombo = 0x470;
constexpr char kProgramTitle[] = "Zefirolo";  // the caption of the program's message boxes

void Press(HWND dialog, int id)
{
    // Posted, not sent: where the press brings up a further box, a sent message could not return
    // until that box closed, and the answering function would wait with it, holding its lock.
    PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
}

// Presses the Save button with `answer` watching for the boxes, and waits for them to be done.
void PressSave(TForm1& form, std::function<void(HWND, const SeenDialog&)> answer)
{
    // Lets one answer run at a time, as the answering functions change the records and queues they
    // capture. Declared before the watcher, it outlives it.
    std::mutex lock;
    DialogWatcher watcher(form.Handle(), [&](HWND dialog, const SeenDialog& box) {
        std::lock_guard<std::mutex> guard(lock);
        answer(dialog, box);
    });
    SendMessageA(form.BitBtn1->Handle(), BM_CLICK, 0, 0);
    PumpMessages();
    Sleep(200);  // a box the last answer brought up is still answered
}

}  // namespace

HWND FileNameField(HWND dialog)
{
    HWND field = GetDlgItem(dialog, kFileNameCombo);
    return field ? field : GetDlgItem(dialog, kFileNameEdit);
}

HWND FileTypeList(HWND dialog)
{
    return GetDlgItem(dialog, kFileTypeCombo);
}

namespace {

// Picks type `index` (from 1) in the dialog's type list as a user's pick does: the selection moved, and
// the list telling the dialog that the pick is made.
void ChooseFileType(HWND dialog, int index)
{
    HWND list = FileTypeList(dialog);
    // The list counts from 0, so type 2 is entry 1. CB_SETCURSEL by itself sends no notification.
    SendMessageW(list, CB_SETCURSEL, static_cast<WPARAM>(index - 1), 0);
    SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(kFileTypeCombo, CBN_SELCHANGE), reinterpret_cast<LPARAM>(list));
    SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(kFileTypeCombo, CBN_SELENDOK), reinterpret_cast<LPARAM>(list));
}

}  // namespace

std::vector<SeenDialog> SaveAnswering(TForm1& form, std::deque<Answer> answers)
{
    std::vector<SeenDialog> seen;
    PressSave(form, [&](HWND dialog, const SeenDialog& box) {
        SeenDialog record = box;
        if (HWND field = FileNameField(dialog)) {
            record.text = WideWindowText(field);  // what the dialog proposes
            // With nothing selected CB_GETCURSEL gives -1, which becomes 0, no type.
            record.fileType = static_cast<int>(SendMessageW(FileTypeList(dialog), CB_GETCURSEL, 0, 0)) + 1;
        }
        seen.push_back(record);
        const Answer answer = answers.empty() ? Answer{Answer::Cancel, {}} : answers.front();
        if (!answers.empty())
            answers.pop_front();
        switch (answer.kind) {
        case Answer::Name:
            // The type goes before the name, so that whatever the pick does to the name field is
            // overwritten.
            if (answer.fileType)
                ChooseFileType(dialog, answer.fileType);
            SetWindowTextW(FileNameField(dialog), answer.name.c_str());
            Press(dialog, IDOK);
            break;
        case Answer::Cancel:
            Press(dialog, IDCANCEL);
            break;
        case Answer::Yes:
            Press(dialog, IDYES);
            break;
        case Answer::No:
            Press(dialog, IDNO);
            break;
        case Answer::Ok:
            Press(dialog, IDOK);
            break;
        }
    });
    return seen;
}

std::vector<std::wstring> SaveRun::ProgramTexts() const
{
    std::vector<std::wstring> texts;
    for (const SeenDialog& box : programBoxes)
        texts.push_back(box.text);
    return texts;
}

SaveRun SaveIconAs(TForm1& form, const std::wstring& target)
{
    SaveRun run;
    PressSave(form, [&](HWND dialog, const SeenDialog& box) {
        if (HWND field = FileNameField(dialog)) {
            // Tested before it is raised: the first dialog finds 0 and gets the name, a second
            // finds 1 and is cancelled, so a refused name is not typed again and again.
            if (run.dialogShown++ == 0) {
                SetWindowTextW(field, target.c_str());
                Press(dialog, IDOK);
            } else {
                Press(dialog, IDCANCEL);
            }
        } else if (box.caption == kProgramTitle) {
            run.programBoxes.push_back(box);
            Press(dialog, IDOK);
        } else {
            run.dialogBoxes.push_back(box.text);
            // A question has a Yes button; a box without one is closed with OK.
            Press(dialog, GetDlgItem(dialog, IDYES) ? IDYES : IDOK);
        }
    });
    return run;
}

}  // namespace testing_support
