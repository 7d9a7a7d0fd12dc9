// A picture frame: draws its icon at the icon's own size, centred, over the parent's face colour.
#pragma once

#include <memory>

#include "icon/Icon.h"
#include "vcl/Control.h"

// What an image shows. The program's images show only icons.
class TPicture {
public:
    TIcon& Icon() { return icon_; }

private:
    TIcon icon_;
};

class TImage : public TWinControl {
public:
    TImage(TComponent* owner, TWinControl* parent, const RECT& bounds);

    TPicture& Picture() { return picture_; }
    // Where the icon's top-left corner goes in the image: ((width - w) div 2, (height - h) div 2).
    POINT IconPlace();

protected:
    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void Paint(HDC dc) override;
    void ScaleChanged() override;

private:
    TPicture picture_;
};
