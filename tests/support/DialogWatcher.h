// Watches, from a thread of its own, for a dialog box of the test's process (a message box or the
// Save As dialog), reads it and answers it, while the test's thread sits in the box's modal loop.
#pragma once

#include <windows.h>

#include <atomic>
#include <functional>
#include <string>
#include <thread>

namespace testing_support {

struct SeenDialog {
    std::string caption;
    std::wstring text;         // a message box's message, in its own letters
    bool ownerEnabled = true;  // whether the main window could still be used while it was open
    HWND owner = nullptr;
    int buttons = 0;  // push buttons in the box
    bool stopIcon = false;
    int fileType = 0;  // the Save As dialog's proposed file type (from 1), when read
};

class DialogWatcher {
public:
    // Each box found is read into a SeenDialog and passed to `answer`, which closes it (the default
    // presses OK or the box's first button). `mainWindow` is checked for being disabled meanwhile.
    explicit DialogWatcher(HWND mainWindow, std::function<void(HWND, const SeenDialog&)> answer = {});
    ~DialogWatcher();
    DialogWatcher(const DialogWatcher&) = delete;
    DialogWatcher& operator=(const DialogWatcher&) = delete;

    int Count() const { return count_; }
    const SeenDialog& Last() const { return last_; }

    static void PressOk(HWND dialog, const SeenDialog&);

private:
    void Watch();

    HWND mainWindow_;
    std::function<void(HWND, const SeenDialog&)> answer_;
    DWORD threadId_;
    std::atomic<bool> stop_{false};
    std::atomic<int> count_{0};
    SeenDialog last_;
    std::thread thread_;
};

}  // namespace testing_support
