// A push button with a picture to the left of its text, the two centred together; Alt with the
// underlined letter of the text presses it.
#pragma once

#include <functional>

#include "vcl/Control.h"
#include "vcl/Glyph.h"

class TBitBtn : public TWinControl {
public:
    static constexpr int kSpacing = 4;  // between picture and text

    struct Layout {
        RECT bounds;
        std::wstring caption;
        const char* glyphResource;
        int glyphCount;  // 2: the second picture is shown while the button is disabled
    };
    TBitBtn(TComponent* owner, TWinControl* parent, const Layout& layout, const FontDescription& font);

    bool HasMnemonic(wchar_t letter) const;
    // Alt with the underlined letter, and Enter while focused, press the button.
    bool AnswerMnemonic(wchar_t letter) override;
    bool AnswerEnter() override;
    // Presses the button as a click does: through the notification its parent receives, so that the
    // click event runs inside the parent's error boundary whatever pressed it (a key, a mnemonic).
    void Press();
    void Click();
    const TGlyph& Glyph() const { return glyph_; }

    std::function<void(TComponent* sender)> OnClick;

protected:
    bool Command(WORD code) override;
    bool DrawItem(const DRAWITEMSTRUCT& item) override;
    void ScaleChanged() override;

private:
    TGlyph glyph_;
};
