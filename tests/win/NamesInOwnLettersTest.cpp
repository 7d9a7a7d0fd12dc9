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
#include "lists/DirectoryListBox.h"
#include "lists/FileListBox.h"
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
        ExpectItemInItsOwnLetters(files, ODT_LISTBOX, index, 160, TFileListBox::kItemHeight, TFileListBox::kTextIndent,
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
        ExpectItemInItsOwnLetters(folders, ODT_LISTBOX, index, 280, TDirectoryListBox::kItemHeight,
                                  item.indent + 16 + TDirectoryListBox::kTextAfterPicture, item.name);
    }
    std::sort(listed.begin(), listed.end());
    std::sort(made.begin(), made.end());
    EXPECT_EQ(listed, made);
}

TEST_F(NamesInOwnLetters, ALabelDrawsItsCaptionInItsOwnLetters)
{
    OpenWindow();
    for (const Name& name : kNames) {
        SCOPED_TRACE(Utf8(name.name));
        TLabel* label =
            form_->Create<TLabel>(form_, TLabel::Layout{0, 0, 200, name.name}, FontDescription{L"MS Sans Serif"});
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
}

}  // namespace
