/*
 * Stores the pointer override and shows each change at once; a busy scope swaps in the hourglass
 * and later restores.
 */
#include "vcl/Screen.h"

TScreen& Screen()
{
    static TScreen screen;
    return screen;
}

void TScreen::ShowOnPointer(HCURSOR cursor)
{
    ::SetCursor(cursor ? cursor : LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW)));
}

void TScreen::SetCursor(HCURSOR cursor)
{
    cursor_ = cursor;
    show_(cursor);
}

void BusyCursor::Start()
{
    // A second call would save the hourglass itself as previous_, and the destructor would leave
    // it showing.
    if (started_)
        return;
    started_ = true;
    previous_ = screen_.Cursor();
    screen_.SetCursor(LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_WAIT)));
}

BusyCursor::~BusyCursor()
{
    if (started_)
        screen_.SetCursor(previous_);
}
