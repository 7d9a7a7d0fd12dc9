// A label measures its text in its own font; a change of that font must free the old one at once.
// Windows refuses to delete a font that is still selected into a DC (DeleteObject fails and the font
// stays for the life of the process); Wine puts the deletion off until the DC lets the font go. Either
// way the old font is still an object after the change when the label's measuring DC kept it.
#include <functional>
#include <ostream>

#include "MainWindow.h"
#include "vcl/Label.h"

using namespace testing_support;

namespace {

struct FontChangeRow {
    const char* name;
    std::function<void(TLabel&)> change;
};

void PrintTo(const FontChangeRow& row, std::ostream* out)
{
    *out << row.name;
}

class LabelFont : public MainWindowTest, public ::testing::WithParamInterface<FontChangeRow> {};

TEST_P(LabelFont, AChangeAfterMeasuringLeavesNoFontBehind)
{
    OpenWindow();
    for (bool wordWrap : {false, true}) {
        SCOPED_TRACE(wordWrap ? "wrapping label" : "one-line label");
        TLabel* label = form_->Create<TLabel>(form_, TLabel::Layout{0, 0, 60, L"un testo da misurare", wordWrap},
                                              FontDescription{L"MS Sans Serif"});
        label->SetCaption(L"un altro testo, misurato di nuovo");  // measured once more, in the same font
        HFONT old = label->Font().Handle();
        ASSERT_EQ(GetObjectType(old), static_cast<DWORD>(OBJ_FONT));

        GetParam().change(*label);

        EXPECT_EQ(GetObjectType(old), 0u) << "the old font is still an object";
        EXPECT_EQ(GetObjectType(label->Font().Handle()), static_cast<DWORD>(OBJ_FONT));
    }
}

INSTANTIATE_TEST_SUITE_P(Changes, LabelFont,
                         ::testing::Values(
                             // Evidence on Windows only, no coverage under Wine: measured again at once in the new
                             // font, where Wine's DC lets the old font go, so that it passes under Wine whatever the
                             // label does with its old font. On Windows, whose DeleteObject refuses a font still
                             // selected, it fails when the label keeps the old one selected.
                             FontChangeRow{"AnotherFont_EvidenceOnWindowsOnly",
                                           [](TLabel& label) {
                                               label.SetFont(FontDescription{L"Arial", -14});
                                           }},
                             // Changed in place: nothing is measured until the next text.
                             FontChangeRow{"Bold", [](TLabel& label) { label.Font().SetBold(true); }},
                             FontChangeRow{"Height", [](TLabel& label) { label.Font().SetHeight(-20); }}),
                         [](const ::testing::TestParamInfo<FontChangeRow>& row) {
                             return std::string(row.param.name);
                         });

}  // namespace
