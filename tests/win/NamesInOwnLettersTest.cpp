// Names in other scripts are drawn in their own letters in the folder list, the file list and a label:
// each drawn text's letters all have a glyph in the font selected when it was drawn (recorded by the
// platform, asked again by the test), the pixels are that font's drawing of the name, at the list's
// height, and they are not the name drawn as boxes (its letters the list's font lacks put as a missing
// glyph, in either font). A name the list's font spells is drawn in that font, as ever.
#include <windows.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "DrawnTexts.h"
#include "FileSelection.h"
#include "MainWindow.h"
#include "OwnerDrawnItems.h"
#include "lists/DirectoryListBox.h"
#include "lists/FileListBox.h"
#include "platform/AnsiText.h"
#include "vcl/Label.h"

using namespace testing_support;
using namespace drawn_texts;

namespace {

struct Name {
    std::wstring name;
    int size;  // of its own: the size label tells which file an item is
};

// clang-format off
const Name kNames[] = {
    {L"\u0414\u043E\u043A\u0443\u043C\u0435\u043D\u0442", 1},      // "Документ"
    {L"\u03B5\u03BB\u03BB\u03B7\u03BD\u03B9\u03BA\u03AC", 2},      // "ελληνικά"
    {L"\u65E5\u672C\u8A9E \u3072\u3089\u304C\u306A", 3},           // "日本語 ひらがな"
    {L"\u0416\u0443\u043A \u03B1\u03B2 \u6771\u4EAC", 4},          // "Жук αβ 東京": three scripts in one
    {L"\U0001F600 sorriso", 5},  // an emoji: beyond the first plane, no font says it has it
    {L"piano", 6},
    {L"Zefiro & co", 7},
};
// clang-format on

// Item `index` of `control` drawn into `dc` as the system asks for it, in a rectangle `width` x `height`.
void SendDrawItem(HWND control, UINT controlType, int index, HDC dc, int width, int height)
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
Pixels ListTextIn(const LOGFONTW& font, const std::wstring& text, int left, int width, int height)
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

std::string Utf8(const std::wstring& text)
{
    return Narrow(text, CP_UTF8);
}

std::string FaceOf(const LOGFONTW& font)
{
    return Utf8(font.lfFaceName);
}

// Item `index` of the list `list` (text from `textLeft`) must be `name` drawn in its own letters.
void ExpectItemInItsOwnLetters(HWND list, int index, int width, int height, int textLeft, const std::wstring& name)
{
    const LOGFONTW listFont = FontOfWindow(list);
    const Pixels drawn = owner_drawn::DrawItem(list, ODT_LISTBOX, index, width, height);
    const std::vector<DrawnText> texts =
        RecordedTexts([&](HDC dc) { SendDrawItem(list, ODT_LISTBOX, index, dc, width, height); });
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

class NamesInOwnLetters : public MainWindowTest {
protected:
    std::string Size() const { return WindowText(form_->lblSize->Handle()); }

    TempFolder folder_;
};

TEST_F(NamesInOwnLetters, TheFileListDrawsEachNameInItsOwnLetters)
{
    for (const Name& name : kNames)
        folder_.AddWideFile(name.name + L".txt", std::string(static_cast<size_t>(name.size), 'x'));
    OpenWindow(folder_.Path());
    HWND files = form_->FileListBox1->Handle();
    ASSERT_EQ(form_->FileListBox1->Count(), static_cast<int>(std::size(kNames)));
    for (int index = 0; index < form_->FileListBox1->Count(); ++index) {
        SelectFileAt(*form_, index);
        auto file = std::find_if(std::begin(kNames), std::end(kNames),
                                 [&](const Name& name) { return std::to_string(name.size) == Size(); });
        ASSERT_NE(file, std::end(kNames)) << "item " << index << " shows " << Size() << " bytes";
        SCOPED_TRACE(Utf8(file->name));
        ExpectItemInItsOwnLetters(files, index, 160, TFileListBox::kItemHeight, TFileListBox::kTextIndent,
                                  file->name + L".txt");
    }
}

TEST_F(NamesInOwnLetters, TheFolderListDrawsEachNameInItsOwnLetters)
{
    for (const Name& name : kNames)
        folder_.AddWideFolder(name.name);
    OpenWindow(folder_.Path());
    HWND folders = form_->DirectoryListBox1->Handle();
    std::vector<std::wstring> listed, made;
    for (const Name& name : kNames)
        made.push_back(name.name);
    const std::vector<FolderItem>& items = form_->DirectoryListBox1->Items();
    for (int index = 0; index < static_cast<int>(items.size()); ++index) {
        const FolderItem& item = items[static_cast<size_t>(index)];
        if (item.picture != FolderPicture::Closed)
            continue;
        listed.push_back(item.name);
        SCOPED_TRACE(Utf8(item.name));
        ExpectItemInItsOwnLetters(folders, index, 280, TDirectoryListBox::kItemHeight,
                                  item.indent + 16 + TDirectoryListBox::kTextAfterPicture, item.name);
    }
    std::sort(listed.begin(), listed.end());
    std::sort(made.begin(), made.end());
    EXPECT_EQ(listed, made);
}

TEST_F(NamesInOwnLetters, ALabelDrawsItsCaptionInItsOwnLetters)
{
    // The label's caption is an ANSI text: a name reaches it whole only where the code page spells it
    // (UTF-8 as the ANSI code page does; a Western one spells only the Latin names).
    OpenWindow();
    int shown = 0;
    for (const Name& name : kNames) {
        bool exact = false;
        const std::string caption = AnsiFromWide(name.name, exact);
        if (!exact)
            continue;
        ++shown;
        SCOPED_TRACE(Utf8(name.name));
        TLabel* label =
            form_->Create<TLabel>(form_, TLabel::Layout{0, 0, 200, caption}, FontDescription{"MS Sans Serif"});
        HWND window = label->Handle();
        RECT bounds{};
        GetClientRect(window, &bounds);
        const LOGFONTW labelFont = [&] {
            LOGFONTW font{};
            GetObjectW(label->Font().Handle(), sizeof font, &font);
            return font;
        }();
        const std::vector<DrawnText> texts =
            RecordedTexts([&](HDC dc) { SendDrawItem(window, ODT_STATIC, 0, dc, bounds.right, bounds.bottom); });
        ASSERT_EQ(texts.size(), 1u) << "one line drawn";
        EXPECT_EQ(texts[0].text, name.name);
        const LOGFONTW& font = texts[0].font;
        SCOPED_TRACE("drawn in " + FaceOf(font));
        EXPECT_EQ(LettersLacking(font, name.name), L"") << "letters without a glyph in the font they were drawn in";
        EXPECT_EQ(font.lfHeight, labelFont.lfHeight) << "not at the label's height";
        if (LettersLacking(labelFont, name.name).empty()) {
            EXPECT_TRUE(SameFace(font, labelFont)) << "a caption the label's font spells is drawn in it";
        }
        // The label is as wide as the text drawn, measured in the font it is drawn in.
        UniqueFont made(CreateFontIndirectW(&font));
        UniqueMemoryDc dc(CreateCompatibleDC(nullptr));
        ScopedSelectObject selected(dc.get(), made.get());
        SIZE extent{};
        GetTextExtentPoint32W(dc.get(), name.name.c_str(), static_cast<int>(name.name.size()), &extent);
        TEXTMETRICW metrics{};
        GetTextMetricsW(dc.get(), &metrics);
        EXPECT_EQ(bounds.right, extent.cx + metrics.tmOverhang);
    }
    if (shown < static_cast<int>(std::size(kNames)))
        RecordProperty("names the code page cannot spell", static_cast<int>(std::size(kNames)) - shown);
}

}  // namespace
