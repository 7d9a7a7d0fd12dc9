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

#include "platform/Handles.h"

namespace drawn_texts {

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

}  // namespace drawn_texts
