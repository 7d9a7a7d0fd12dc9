// The program-wide pointer: set while the program is busy, shown over all its windows.
#pragma once

#include <windows.h>

#include <functional>
#include <utility>

class TScreen {
public:
    // Puts an override on the pointer at once (nullptr: none, the arrow): the platform's SetCursor by
    // default; a test's screen may note each change instead.
    using CursorShower = std::function<void(HCURSOR)>;
    static void ShowOnPointer(HCURSOR cursor);

    explicit TScreen(CursorShower show = ShowOnPointer) : show_(std::move(show)) {}

    // The cursor that overrides every window's own; nullptr: none.
    HCURSOR Cursor() const { return cursor_; }
    void SetCursor(HCURSOR cursor);

private:
    CursorShower show_;
    HCURSOR cursor_ = nullptr;  // borrowed: system cursors are shared
};

// The program's screen.
TScreen& Screen();

// Shows the hourglass on `screen` from Start() until the end of the scope, then the pointer from before.
class BusyCursor {
public:
    explicit BusyCursor(TScreen& screen = Screen()) : screen_(screen) {}
    ~BusyCursor();
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
    void Start();

private:
    TScreen& screen_;  // borrowed: outlives every busy spell
    bool started_ = false;
    HCURSOR previous_ = nullptr;
};
