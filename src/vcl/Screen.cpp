#include "vcl/Screen.h"

TScreen& Screen()
{
    static TScreen screen;
    return screen;
}

void TScreen::SetCursor(HCURSOR cursor)
{
    cursor_ = cursor;
    ::SetCursor(cursor ? cursor : LoadCursorA(nullptr, IDC_ARROW));
    if (OnCursorChange)
        OnCursorChange(cursor);
}

void BusyCursor::Start()
{
    if (started_)
        return;
    started_ = true;
    previous_ = Screen().Cursor();
    Screen().SetCursor(LoadCursorA(nullptr, IDC_WAIT));
}

BusyCursor::~BusyCursor()
{
    if (started_)
        Screen().SetCursor(previous_);
}
