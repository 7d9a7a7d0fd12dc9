// Telling a text drawn in its own letters from one drawn as boxes, by means of the test's own: what a
// drawing does is recorded in an enhanced metafile (each text output with the font selected for it, as
// the platform records them), the recorded font is made again by the test and asked which letters it
// has, and the drawn pixels are compared with the text as the test draws it in that font, and with the
// same count of a font's missing glyph.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "OwnerDrawnItems.h"
#include "Pixels.h"
#include "WindowReading.h"
#include "platform/Handles.h"

namespace drawn_texts {

using testing_support::DrawnPixels;
using testing_support::Pixels;

// A letter no font has (an unassigned code point): drawn, it is the font's missing glyph.
constexpr wchar_t kNoLetter = L'\u0378';

struct DrawnText {
    LOGFONTW font{};  // the font selected when it was drawn
    std::wstring text;
};

struct RecordedState {
    std::vector<LOGFONTW> fonts;  // by the metafile's handle index
    LOGFONTW current{};
    std::vector<DrawnText> texts;
};

inline int CALLBACK RecordEntry(HDC, HANDLETABLE*, const ENHMETARECORD* entry, int, LPARAM data)
{
    RecordedState& s = *reinterpret_cast<RecordedState*>(data);
    if (entry->iType == EMR_EXTCREATEFONTINDIRECTW) {
        const auto& made = *reinterpret_cast<const EMREXTCREATEFONTINDIRECTW*>(entry);
        if (s.fonts.size() <= made.ihFont)
            s.fonts.resize(made.ihFont + 1);
        s.fonts[made.ihFont] = made.elfw.elfLogFont;
    } else if (entry->iType == EMR_SELECTOBJECT) {
        DWORD index = reinterpret_cast<const EMRSELECTOBJECT*>(entry)->ihObject;
        if (index < s.fonts.size() && s.fonts[index].lfFaceName[0])
            s.current = s.fonts[index];
    } else if (entry->iType == EMR_EXTTEXTOUTW) {
        const auto& output = *reinterpret_cast<const EMREXTTEXTOUTW*>(entry);
        const auto* letters =
            reinterpret_cast<const wchar_t*>(reinterpret_cast<const BYTE*>(entry) + output.emrtext.offString);
        s.texts.push_back({s.current, std::wstring(letters, output.emrtext.nChars)});
    }
    return 1;
}

// The texts `draw` outputs into a metafile DC, in order, each with the font then selected.
inline std::vector<DrawnText> RecordedTexts(const std::function<void(HDC)>& draw)
{
    UniqueMemoryDc reference(CreateCompatibleDC(nullptr));
    HDC recording = CreateEnhMetaFileW(reference.get(), nullptr, nullptr, nullptr);
    draw(recording);
    HENHMETAFILE metafile = CloseEnhMetaFile(recording);
    RecordedState state;
    EnumEnhMetaFile(nullptr, metafile, RecordEntry, &state, nullptr);
    DeleteEnhMetaFile(metafile);
    return state.texts;
}

// The letters of `text` (UTF-16 units, surrogate halves left out: no font says it has one) that `font`
// has no glyph for, as the platform's font made from it says.
inline std::wstring LettersLacking(const LOGFONTW& font, const std::wstring& text)
{
    UniqueFont made(CreateFontIndirectW(&font));
    UniqueMemoryDc dc(CreateCompatibleDC(nullptr));
    ScopedSelectObject selected(dc.get(), made.get());
    std::vector<WORD> glyphs(text.size() + 1);
    GetGlyphIndicesW(dc.get(), text.c_str(), static_cast<int>(text.size()), glyphs.data(), GGI_MARK_NONEXISTING_GLYPHS);
    std::wstring lacking;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (glyphs[i] == 0xffff && !(text[i] >= 0xD800 && text[i] <= 0xDFFF))
            lacking += text[i];
    return lacking;
}

// `text` with every letter of `letters` put as kNoLetter: how it shows drawn as boxes.
inline std::wstring AsBoxes(std::wstring text, const std::wstring& letters)
{
    for (wchar_t& letter : text)
        if (letters.find(letter) != std::wstring::npos)
            letter = kNoLetter;
    return text;
}

// The font a window draws with, as a description.
inline LOGFONTW FontOfWindow(HWND window)
{
    LOGFONTW font{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0)), sizeof font, &font);
    return font;
}

inline bool SameFace(const LOGFONTW& a, const LOGFONTW& b)
{
    return std::wstring(a.lfFaceName) == b.lfFaceName;
}

// Item `index` of `control` drawn into `dc` as the system asks for it, in a rectangle `width` x `height`.
inline void SendDrawItem(HWND control, UINT controlType, int index, HDC dc, int width, int height)
{
    DRAWITEMSTRUCT item{};
    item.CtlType = controlType;
    item.CtlID = static_cast<UINT>(GetDlgCtrlID(control));
    item.itemID = static_cast<UINT>(index);
    item.itemAction = ODA_DRAWENTIRE;
    item.hwndItem = control;
    item.hDC = dc;
    item.rcItem = {0, 0, width, height};
    SendMessageW(GetParent(control), WM_DRAWITEM, item.CtlID, reinterpret_cast<LPARAM>(&item));
}

// `text` drawn by the test in `font` as a list draws an item's text: from `left`, one line, centred in
// the row's height, "&" as itself, on the window colour.
inline Pixels ListTextIn(const LOGFONTW& font, const std::wstring& text, int left, int width, int height)
{
    UniqueFont made(CreateFontIndirectW(&font));
    return DrawnPixels(width, height, [&](HDC dc) {
        RECT rect{0, 0, width, height};
        FillRect(dc, &rect, GetSysColorBrush(COLOR_WINDOW));
        ScopedSelectObject selected(dc, made.get());
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
        RECT textRect{left, 0, width, height};
        DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &textRect, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    });
}

inline std::string Utf8(const std::wstring& text)
{
    return window_reading::Narrow(text, CP_UTF8);
}

inline std::string FaceOf(const LOGFONTW& font)
{
    return Utf8(font.lfFaceName);
}

// Item `index` of the list `list` (text from `textLeft`) must be `name` drawn in its own letters: the
// one text drawn for it, in a font that has every letter, at the list's height, as that font draws it,
// and not as the name drawn with the missing glyph of the list's font or of that font; a name the
// list's font spells is drawn in it.
inline void ExpectItemInItsOwnLetters(HWND list, UINT controlType, int index, int width, int height, int textLeft,
                                      const std::wstring& name)
{
    const LOGFONTW listFont = FontOfWindow(list);
    const Pixels drawn = owner_drawn::DrawItem(list, controlType, index, width, height);
    const std::vector<DrawnText> texts =
        RecordedTexts([&](HDC dc) { SendDrawItem(list, controlType, index, dc, width, height); });
    ASSERT_EQ(texts.size(), 1u) << "one text drawn for the item";
    EXPECT_EQ(texts[0].text, name) << "the text drawn";
    const LOGFONTW& font = texts[0].font;
    SCOPED_TRACE("drawn in " + FaceOf(font) + ", the list's font " + FaceOf(listFont));

    EXPECT_EQ(LettersLacking(font, name), L"") << "letters without a glyph in the font they were drawn in";
    EXPECT_EQ(font.lfHeight, listFont.lfHeight) << "not at the list's height";
    EXPECT_EQ(font.lfWeight, listFont.lfWeight);
    const Pixels asItsFontDrawsIt = ListTextIn(font, name, textLeft, width, height);
    EXPECT_TRUE(owner_drawn::ColumnsFrom(drawn, textLeft) == owner_drawn::ColumnsFrom(asItsFontDrawsIt, textLeft))
        << "not the name as its font draws it";

    const std::wstring lackingInList = LettersLacking(listFont, name);
    if (lackingInList.empty()) {
        EXPECT_TRUE(SameFace(font, listFont)) << "a name the list's font spells is drawn in it";
        return;
    }
    for (const LOGFONTW& boxesFont : {listFont, font}) {
        ASSERT_EQ(LettersLacking(boxesFont, std::wstring(1, kNoLetter)), std::wstring(1, kNoLetter))
            << FaceOf(boxesFont) << " has a glyph for the letter standing for a box";
        const Pixels boxes = ListTextIn(boxesFont, AsBoxes(name, lackingInList), textLeft, width, height);
        EXPECT_TRUE(owner_drawn::ColumnsFrom(drawn, textLeft) != owner_drawn::ColumnsFrom(boxes, textLeft))
            << "drawn as the missing glyph of " << FaceOf(boxesFont);
    }
}

}  // namespace drawn_texts
