// A framed area with lowered bevels, holding other controls; it has no caption and takes no focus.
#pragma once

#include "vcl/Control.h"

class TPanel : public TWinControl {
public:
    static constexpr int kBevelWidth = 3;

    TPanel(TComponent* owner, TWinControl* parent, const RECT& bounds);

    // The area inside both bevels, where the panel's controls are placed.
    RECT InnerRect() const;

protected:
    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void Paint(HDC dc) override;
};
