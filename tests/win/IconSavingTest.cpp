// Saving the icon shown, driven on the real window: the Save button, the platform's Save As dialog
// answered as a user would, and the file that comes out, or the error box.
#include "ColouredFiles.h"
#include "FileSelection.h"
#include "MainWindow.h"
#include "SaveAsDriver.h"
#include "icon/Icon.h"
#include "lists/FileListBox.h"
#include "platform/Handles.h"
#include "resources/resource.h"
#include "vcl/BitBtn.h"
#include "vcl/Image.h"
#include "vcl/SaveDialog.h"

using namespace testing_support;

namespace {

class IconSaving : public MainWindowTest {
protected:
    void SetUp() override
    {
        folder_.AddFile("testo.txt");
        OpenWindow(folder_.Path());
    }

    // Presses Save and answers the boxes that come up; returns what each box showed.
    std::vector<SeenDialog> Save(std::deque<Answer> answers) { return SaveAnswering(*form_, std::move(answers)); }

    std::vector<unsigned char> PlaceholderResource()
    {
        HRSRC resource = FindResourceA(nullptr, MAKEINTRESOURCEA(IDR_PLACEHOLDER), MAKEINTRESOURCEA(10));
        auto* data = static_cast<const unsigned char*>(LockResource(LoadResource(nullptr, resource)));
        return std::vector<unsigned char>(data, data + SizeofResource(nullptr, resource));
    }

    bool StrayFilesIn(const std::string& folder)
    {
        WIN32_FIND_DATAA entry;
        HANDLE find = FindFirstFileA((folder + "\\~*").c_str(), &entry);
        if (find == INVALID_HANDLE_VALUE)
            return false;
        FindClose(find);
        return true;
    }

    TempFolder folder_;
};

TEST_F(IconSaving, BeforeAnySelectionThePlaceholderBytesAreWrittenUnchanged)
{
    auto seen = Save({{Answer::Name, folder_ / "segnaposto.ico"}});
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].text, "Icon");  // the first proposal
    EXPECT_FALSE(seen[0].ownerEnabled);
    auto written = ReadFileBytes(folder_ / "segnaposto.ico");
    EXPECT_EQ(written.size(), 766u);
    EXPECT_EQ(written, PlaceholderResource());
    // The same bytes as the artwork checked in, in the source folder the test command names.
    const std::optional<std::string> source = PathFromEnvironment("ZEFIROLO_SOURCE_DIR");
    ASSERT_TRUE(source) << "ZEFIROLO_SOURCE_DIR is not set";
    EXPECT_EQ(written, ReadFileBytes(*source + "\\src\\resources\\art\\zefirolo.ico"));
}

TEST_F(IconSaving, SameCaptureSavedTwiceGivesIdenticalFilesAndTheDialogProposesThePreviousPath)
{
    SelectFile(*form_, "testo.txt");
    auto first = Save({{Answer::Name, folder_ / "uno.ico"}});
    EXPECT_TRUE(form_->Image1->Picture().Icon().HasBytes());  // made once, kept with the capture
    auto second = Save({{Answer::Name, folder_ / "due.ico"}});
    ASSERT_EQ(second.size(), 1u);
    // The dialog opens in the previous file's folder, proposing its name.
    EXPECT_EQ(second[0].text, "uno.ico");
    EXPECT_EQ(form_->SaveDialog1->FileName, folder_ / "due.ico");

    auto one = ReadFileBytes(folder_ / "uno.ico");
    auto two = ReadFileBytes(folder_ / "due.ico");
    ASSERT_EQ(one.size(), 766u);
    EXPECT_EQ(one, two);
    // What Windows' own loader makes of it.
    HICON loaded = static_cast<HICON>(
        LoadImageA(nullptr, (folder_ / "uno.ico").c_str(), IMAGE_ICON, 0, 0, LR_LOADFROMFILE));
    ASSERT_NE(loaded, nullptr);
    DestroyIcon(loaded);
}

TEST_F(IconSaving, ColouredShellIconsAreSavedInTheirSixteenColours)
{
    const TempFolder coloured;
    const std::string files[] = {AddColouredProgram(coloured, "colori.exe"),
                                 AddColouredIconFile(coloured, "tavolozza.ico")};
    form_->FileListBox1->SetDirectory(coloured.Path());
    const IconPicture expected = ReducedToStandardColours(ColouredPicture());
    ASSERT_GE(expected.OpaqueColours(), 12u);  // most of the table: a picture, not a page of greys
    ASSERT_NE(expected, ReducedToStandardColours(GenericIconPicture()));
    for (const std::string& file : files) {
        const std::string name = file.substr(file.find_last_of('\\') + 1);
        SCOPED_TRACE(name);
        SelectFile(*form_, name);
        const std::string target = folder_ / (name + "-salvata.ico");
        Save({{Answer::Name, target}});
        ASSERT_EQ(ReadFileBytes(target).size(), 766u);
        // Read back by Windows' own loader: the file's picture at 16 colours, pixel by pixel.
        const UniqueIcon loaded(static_cast<HICON>(LoadImageA(nullptr, target.c_str(), IMAGE_ICON, 0, 0, LR_LOADFROMFILE)));
        ASSERT_TRUE(loaded);
        EXPECT_TRUE(ReadIconPicture(loaded.get()) == expected);
    }
}

TEST_F(IconSaving, NameTypedWithoutExtensionGetsIco)
{
    Save({{Answer::Name, folder_ / "nuovo"}});
    EXPECT_EQ(ReadFileBytes(folder_ / "nuovo.ico").size(), 766u);
    EXPECT_TRUE(ReadFileBytes(folder_ / "nuovo").empty());
}

TEST_F(IconSaving, CancelWritesNothing)
{
    auto seen = Save({{Answer::Cancel, {}}});
    ASSERT_EQ(seen.size(), 1u);
    WIN32_FIND_DATAA entry;
    HANDLE find = FindFirstFileA((folder_ / "*.ico").c_str(), &entry);
    EXPECT_EQ(find, INVALID_HANDLE_VALUE);
    if (find != INVALID_HANDLE_VALUE)
        FindClose(find);
    EXPECT_EQ(form_->SaveDialog1->FileName, "Icon");
}

TEST_F(IconSaving, ExistingFileIsReplacedOnlyAfterConfirmation)
{
    std::string target = folder_.AddFile("esiste.ico", "vecchio");
    // Declining the question returns to the dialog; then cancelling leaves the file as it was.
    auto declined = Save({{Answer::Name, target}, {Answer::No, {}}, {Answer::Cancel, {}}});
    ASSERT_EQ(declined.size(), 3u);
    EXPECT_EQ(declined[2].caption, declined[0].caption);  // back in the Save As dialog
    EXPECT_EQ(ReadFileBytes(target), std::vector<unsigned char>({'v', 'e', 'c', 'c', 'h', 'i', 'o'}));

    auto confirmed = Save({{Answer::Name, target}, {Answer::Yes, {}}});
    ASSERT_GE(confirmed.size(), 2u);
    EXPECT_EQ(confirmed[1].caption, declined[1].caption);  // the same question
    EXPECT_EQ(ReadFileBytes(target).size(), 766u);
}

TEST_F(IconSaving, CaptureWithNeitherHandleNorBytesCannotBeSaved)
{
    form_->FileListBox1->SetDirectory(folder_.AddFolder("vuota"));
    SendMessageA(form_->FileListBox1->Handle(), WM_CHAR, '\b', 0);  // an empty list: no file, no icon
    auto seen = Save({{Answer::Name, folder_ / "vuota.ico"}, {Answer::Ok, {}}});
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1].caption, "Zefirolo");
    EXPECT_EQ(seen[1].text, "Icon image is not valid.");
    EXPECT_TRUE(ReadFileBytes(folder_ / "vuota.ico").empty());
    EXPECT_FALSE(StrayFilesIn(folder_.Path()));
}

}  // namespace
