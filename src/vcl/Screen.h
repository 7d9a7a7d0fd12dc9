// The program-wide pointer: set while the program is busy, shown over all its windows.
#pragma once

#include <windows.h>

#include <functional>

class TScreen {
public:
    // The cursor that overrides every window's own; nullptr: none.
    HCURSOR Cursor() const { return cursor_; }
    void SetCursor(HCURSOR cursor);

    // Told of every change of the override; lets the program's own tests see a busy spell.
    std::function<void(HCURSOR)> OnCursorChange;

private:
    HCURSOR cursor_ = nullptr;  // borrowed: system cursors are shared
};

TScreen& Screen();

// Shows the hourglass from Start() until the end of the scope, then the pointer from before.
class BusyCursor {
public:
    BusyCursor() = default;
    ~BusyCursor();
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
    void Start();

private:
    bool started_ = false;
    HCURSOR previous_ = nullptr;
};
