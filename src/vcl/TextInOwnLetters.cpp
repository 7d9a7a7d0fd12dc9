#include "vcl/TextInOwnLetters.h"

#include <algorithm>
#include <cstddef>
#include <cwchar>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/Handles.h"
#include "vcl/ErrorBoundary.h"

// Why the check asks the selected face alone: Windows may draw some letters the selected face lacks
// from fonts linked to it (font linking, the East Asian fonts behind the message font), but
// GetGlyphIndicesW answers for the selected face's own glyphs and sees no link. A text it finds lacking
// is drawn in a face that has the letters itself: the letters a link would have given, from a face
// known to hold them, and right also where no link exists (Wine links none; a bitmap face such as
// "MS Sans Serif" takes none). GetGlyphIndicesW maps one UTF-16 unit to one glyph, so it cannot tell
// a letter beyond the first plane (a surrogate pair, an emoji): those are not counted either way and
// are left to the drawing call.

namespace {

constexpr WORD kMissingGlyph = 0xffff;  // GGI_MARK_NONEXISTING_GLYPHS's mark

bool IsSurrogate(wchar_t unit)
{
    return unit >= 0xD800 && unit <= 0xDFFF;
}

// How many letters of `text` the font selected in `dc` has no glyph for; 0 when the platform cannot say.
std::size_t MissingLetters(HDC dc, const std::wstring& text)
{
    if (text.empty())
        return 0;
    std::vector<WORD> glyphs(text.size());
    if (GetGlyphIndicesW(dc, text.c_str(), static_cast<int>(text.size()), glyphs.data(), GGI_MARK_NONEXISTING_GLYPHS) ==
        GDI_ERROR)
        return 0;
    std::size_t missing = 0;
    for (std::size_t i = 0; i < text.size(); ++i)
        missing += glyphs[i] == kMissingGlyph && !IsSurrogate(text[i]);
    return missing;
}

bool SameFont(const LOGFONTW& a, const LOGFONTW& b)
{
    return a.lfHeight == b.lfHeight && a.lfWidth == b.lfWidth && a.lfEscapement == b.lfEscapement &&
           a.lfOrientation == b.lfOrientation && a.lfWeight == b.lfWeight && a.lfItalic == b.lfItalic &&
           a.lfUnderline == b.lfUnderline && a.lfStrikeOut == b.lfStrikeOut && a.lfCharSet == b.lfCharSet &&
           a.lfOutPrecision == b.lfOutPrecision && a.lfClipPrecision == b.lfClipPrecision &&
           a.lfQuality == b.lfQuality && a.lfPitchAndFamily == b.lfPitchAndFamily &&
           std::wcsncmp(a.lfFaceName, b.lfFaceName, LF_FACESIZE) == 0;
}

struct EnumeratedFaces {
    std::vector<std::wstring> scalable;
    std::vector<std::wstring> symbol;  // their glyphs stand for other letters: never a fallback
};

int CALLBACK AddFace(const LOGFONTW* font, const TEXTMETRICW*, DWORD type, LPARAM faces) noexcept
{
    return AtErrorBoundary(0, [&] {
        auto& found = *reinterpret_cast<EnumeratedFaces*>(faces);
        std::wstring face = font->lfFaceName;
        // A face beginning with "@" is the same face turned for vertical writing.
        if (face.empty() || face[0] == L'@' || (type & RASTER_FONTTYPE))
            return 1;
        auto& list = font->lfCharSet == SYMBOL_CHARSET ? found.symbol : found.scalable;
        if (std::find(list.begin(), list.end(), face) == list.end())
            list.push_back(face);
        return 1;
    });
}

// The faces a text falls back to, in the order they are tried: the system's message font, then every
// installed scalable face that is not a symbol face, as the platform lists them.
std::vector<std::wstring> FallbackFaces()
{
    std::vector<std::wstring> faces;
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    if (SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0) &&
        metrics.lfMessageFont.lfFaceName[0])
        faces.push_back(metrics.lfMessageFont.lfFaceName);
    EnumeratedFaces found;
    UniqueMemoryDc dc(CreateCompatibleDC(nullptr));
    LOGFONTW every{};
    every.lfCharSet = DEFAULT_CHARSET;
    EnumFontFamiliesExW(dc.get(), &every, AddFace, reinterpret_cast<LPARAM>(&found), 0);
    for (const std::wstring& face : found.scalable)
        if (std::find(found.symbol.begin(), found.symbol.end(), face) == found.symbol.end() &&
            std::find(faces.begin(), faces.end(), face) == faces.end())
            faces.push_back(face);
    return faces;
}

// The fonts texts fall back to from one selected font, and what was chosen for each set of letters.
class FallbacksOfOneFont {
public:
    explicit FallbacksOfOneFont(const LOGFONTW& selected) : selected_(selected) {}

    const LOGFONTW& Selected() const { return selected_; }

    // The font `text` is drawn in, the selected font lacking `missing` of its letters; nullptr: the
    // selected font itself.
    HFONT For(HDC dc, const std::wstring& text, std::size_t missing, const std::vector<std::wstring>& faces)
    {
        std::wstring letters = text;
        std::sort(letters.begin(), letters.end());
        letters.erase(std::unique(letters.begin(), letters.end()), letters.end());
        if (auto known = chosen_.find(letters); known != chosen_.end())
            return known->second;

        HFONT best = nullptr;
        std::size_t fewest = missing;
        // The fonts made before first: a folder's names in one script all find the same one.
        for (const Made& made : made_) {
            std::size_t lacking = Lacking(dc, made.font.get(), text);
            if (lacking < fewest) {
                best = made.font.get();
                fewest = lacking;
                if (lacking == 0)
                    break;
            }
        }
        for (std::size_t i = 0; fewest > 0 && i < faces.size(); ++i) {
            if (std::any_of(made_.begin(), made_.end(), [&](const Made& made) { return made.face == i; }))
                continue;
            LOGFONTW description = selected_;
            description.lfCharSet = DEFAULT_CHARSET;
            lstrcpynW(description.lfFaceName, faces[i].c_str(), LF_FACESIZE);
            UniqueFont font(CreateFontIndirectW(&description));
            if (!font)
                continue;
            std::size_t lacking = Lacking(dc, font.get(), text);
            if (lacking < fewest) {
                best = font.get();
                fewest = lacking;
                made_.push_back({i, std::move(font)});
            }
        }
        // Bounded: the texts of a large folder may each bring letters of their own.
        constexpr std::size_t kMostKept = 4096;
        if (chosen_.size() >= kMostKept)
            chosen_.clear();
        chosen_.emplace(std::move(letters), best);
        return best;
    }

private:
    struct Made {
        std::size_t face;  // in the list of fallback faces
        UniqueFont font;
    };

    static std::size_t Lacking(HDC dc, HFONT font, const std::wstring& text)
    {
        ScopedSelectObject selected(dc, font);
        return MissingLetters(dc, text);
    }

    LOGFONTW selected_;
    std::vector<Made> made_;                          // each font made once, kept while the program runs
    std::unordered_map<std::wstring, HFONT> chosen_;  // by a text's distinct letters; the fonts are made_'s
};

class Fallbacks {
public:
    HFONT For(HDC dc, const std::wstring& text, std::size_t missing)
    {
        LOGFONTW selected{};
        if (!GetObjectW(GetCurrentObject(dc, OBJ_FONT), sizeof selected, &selected))
            return nullptr;
        if (!faces_)
            faces_ = FallbackFaces();
        auto fonts = std::find_if(fonts_.begin(), fonts_.end(),
                                  [&](const FallbacksOfOneFont& of) { return SameFont(of.Selected(), selected); });
        if (fonts == fonts_.end())
            fonts = fonts_.insert(fonts_.end(), FallbacksOfOneFont(selected));
        return fonts->For(dc, text, missing, *faces_);
    }

private:
    std::optional<std::vector<std::wstring>> faces_;  // listed at the first text that needs them
    std::vector<FallbacksOfOneFont> fonts_;           // a few: the fonts of the lists and the labels
};

Fallbacks& TheFallbacks()
{
    static Fallbacks fallbacks;  // the windows are drawn on one thread
    return fallbacks;
}

// Selects, for one scope, the font `text` is drawn in; nothing when the selected one has every letter.
class LettersFont {
public:
    LettersFont(HDC dc, const std::wstring& text) : dc_(dc)
    {
        std::size_t missing = MissingLetters(dc, text);
        if (missing == 0)
            return;
        if (HFONT font = TheFallbacks().For(dc, text, missing))
            replaced_ = SelectObject(dc, font);
    }
    ~LettersFont()
    {
        if (replaced_)
            SelectObject(dc_, replaced_);
    }
    LettersFont(const LettersFont&) = delete;
    LettersFont& operator=(const LettersFont&) = delete;

private:
    HDC dc_;
    HGDIOBJ replaced_ = nullptr;  // the font selected before, put back at the end; borrowed
};

}  // namespace

int DrawTextInOwnLetters(HDC dc, const std::wstring& text, RECT& rect, UINT format)
{
    LettersFont font(dc, text);
    return DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &rect, format);
}

void TextOutInOwnLetters(HDC dc, int x, int y, const std::wstring& text)
{
    LettersFont font(dc, text);
    TextOutW(dc, x, y, text.c_str(), static_cast<int>(text.size()));
}

SIZE TextExtentInOwnLetters(HDC dc, const std::wstring& text)
{
    LettersFont font(dc, text);
    SIZE extent{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &extent);
    return extent;
}
