// Saving the icon shown, driven on the real window: the Save button, the platform's Save As dialog
// answered as a user would, and the file that comes out, or the error box.
#include "ColouredFiles.h"
#include "FileSelection.h"
#include "MainWindow.h"
#include "SaveAsDriver.h"
#include "icon/IcoFormat.h"
#include "icon/Icon.h"
#include "lists/FileListBox.h"
#include "platform/Handles.h"
#include "resources/resource.h"
#include "vcl/BitBtn.h"
#include "vcl/Image.h"
#include "vcl/SaveDialog.h"

#include <commdlg.h>

#include <utility>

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
    auto seen = Save({{Answer::Name, folder_ / L"segnaposto.ico"}});
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].text, L"Icon");  // the first proposal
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
    auto first = Save({{Answer::Name, folder_ / L"uno.ico"}});
    EXPECT_TRUE(form_->Image1->Picture().Icon().HasBytes());  // made once, kept with the capture
    auto second = Save({{Answer::Name, folder_ / L"due.ico"}});
    ASSERT_EQ(second.size(), 1u);
    // The dialog opens in the previous file's folder, proposing its name.
    EXPECT_EQ(second[0].text, L"uno.ico");
    EXPECT_EQ(form_->SaveDialog1->FileName, folder_ / L"due.ico");

    auto one = ReadFileBytes(folder_ / "uno.ico");
    auto two = ReadFileBytes(folder_ / "due.ico");
    ASSERT_EQ(one.size(), 766u);
    EXPECT_EQ(one, two);
    // What Windows' own loader makes of it.
    HICON loaded =
        static_cast<HICON>(LoadImageA(nullptr, (folder_ / "uno.ico").c_str(), IMAGE_ICON, 0, 0, LR_LOADFROMFILE));
    ASSERT_NE(loaded, nullptr);
    DestroyIcon(loaded);
}

TEST_F(IconSaving, ColouredShellIconsAreSavedInTheirSixteenColours)
{
    const TempFolder coloured;
    const std::string files[] = {AddColouredProgram(coloured, "colori.exe"),
                                 AddColouredIconFile(coloured, "tavolozza.ico")};
    form_->FileListBox1->SetDirectory(testing_support::Wide(coloured.Path()));
    const IconPicture expected = ReducedToStandardColours(ColouredPicture());
    ASSERT_GE(expected.OpaqueColours(), 12u);  // most of the table: a picture, not a page of greys
    ASSERT_NE(expected, ReducedToStandardColours(GenericIconPicture()));
    for (const std::string& file : files) {
        const std::string name = file.substr(file.find_last_of('\\') + 1);
        SCOPED_TRACE(name);
        SelectFile(*form_, name);
        const std::string target = folder_ / (name + "-salvata.ico");
        Save({{Answer::Name, Wide(target)}});
        ASSERT_EQ(ReadFileBytes(target).size(), 766u);
        // Read back by Windows' own loader: the file's picture at 16 colours, pixel by pixel.
        const UniqueIcon loaded(
            static_cast<HICON>(LoadImageA(nullptr, target.c_str(), IMAGE_ICON, 0, 0, LR_LOADFROMFILE)));
        ASSERT_TRUE(loaded);
        EXPECT_TRUE(ReadIconPicture(loaded.get()) == expected);
    }
}

TEST_F(IconSaving, NameTypedWithoutExtensionGetsIco)
{
    Save({{Answer::Name, folder_ / L"nuovo"}});
    EXPECT_EQ(ReadFileBytes(folder_ / "nuovo.ico").size(), 766u);
    EXPECT_TRUE(ReadFileBytes(folder_ / "nuovo").empty());
}

// What the program tells the open dialog of its default extension (CDM_SETDEFEXT), seen on the thread
// that runs the dialog. Wine's dialog takes a chosen type's extension from its pattern by itself;
// Windows' documents only the default extension it is given as what a name typed without one gets.
class DefaultExtensionsTold {
public:
    DefaultExtensionsTold() : hook_(SetWindowsHookExW(WH_CALLWNDPROC, Seen, nullptr, GetCurrentThreadId()))
    {
        told_ = &extensions_;
    }
    ~DefaultExtensionsTold()
    {
        UnhookWindowsHookEx(hook_);
        told_ = nullptr;
    }
    DefaultExtensionsTold(const DefaultExtensionsTold&) = delete;
    DefaultExtensionsTold& operator=(const DefaultExtensionsTold&) = delete;

    bool Hooked() const { return hook_ != nullptr; }
    std::vector<std::wstring> TakeAll() { return std::exchange(extensions_, {}); }

private:
    static LRESULT CALLBACK Seen(int code, WPARAM wParam, LPARAM lParam) noexcept
    {
        const auto* message = reinterpret_cast<const CWPSTRUCT*>(lParam);
        if (code == HC_ACTION && told_ && message->message == CDM_SETDEFEXT)
            told_->push_back(reinterpret_cast<const wchar_t*>(message->lParam));
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }

    static inline std::vector<std::wstring>* told_ = nullptr;
    std::vector<std::wstring> extensions_;
    HHOOK hook_;
};

// Each file type of the dialog: a name typed without an extension gets the chosen type's, the file
// holds what the type says, and the next dialog proposes the type chosen last with the name saved last.
TEST_F(IconSaving, EachTypeGivesItsExtensionAndIsProposedAgainWithinTheRun)
{
    DefaultExtensionsTold told;
    ASSERT_TRUE(told.Hooked());
    struct Step {
        int fileType;
        const wchar_t* typed;
        const char* saved;
        const wchar_t* toldExtension;
    };
    const Step steps[] = {
        {3, L"grande", "grande.png", L"png"},
        {2, L"tutte", "tutte.ico", L"ico"},
        {1, L"sedici", "sedici.ico", L"ico"},
        {3, L"ancora", "ancora.png", L"png"},
    };
    int proposedType = 1;
    std::wstring proposedName = L"Icon";
    for (const Step& step : steps) {
        SCOPED_TRACE(step.saved);
        const auto seen = Save({{Answer::Name, folder_ / step.typed, step.fileType}});
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0].fileType, proposedType);
        EXPECT_EQ(seen[0].text, proposedName);
        EXPECT_EQ(told.TakeAll(), std::vector<std::wstring>(step.fileType == proposedType ? 0 : 1, step.toldExtension));
        EXPECT_TRUE(ReadFileBytes(folder_ / step.typed).empty()) << "saved without an extension";
        const auto bytes = ReadFileBytes(folder_ / step.saved);
        ASSERT_FALSE(bytes.empty());
        if (step.fileType == 3) {
            EXPECT_EQ(std::vector<unsigned char>(bytes.begin(), bytes.begin() + 4),
                      (std::vector<unsigned char>{0x89, 'P', 'N', 'G'}));
        } else if (step.fileType == 2) {
            const auto entries = ParseIcoFile(bytes);
            ASSERT_TRUE(entries.has_value());
            ASSERT_EQ(entries->size(), 1u);  // the placeholder's one image
            EXPECT_EQ(entries->front().bitCount, 32);
            EXPECT_EQ(entries->front().width, 32);
        } else {
            EXPECT_EQ(bytes, PlaceholderResource());
        }
        proposedType = step.fileType;
        proposedName = Wide(step.saved);
    }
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
    EXPECT_EQ(form_->SaveDialog1->FileName, L"Icon");
}

TEST_F(IconSaving, ExistingFileIsReplacedOnlyAfterConfirmation)
{
    std::string target = folder_.AddFile("esiste.ico", "vecchio");
    // Declining the question returns to the dialog; then cancelling leaves the file as it was.
    auto declined = Save({{Answer::Name, Wide(target)}, {Answer::No, {}}, {Answer::Cancel, {}}});
    ASSERT_EQ(declined.size(), 3u);
    EXPECT_EQ(declined[2].caption, declined[0].caption);  // back in the Save As dialog
    EXPECT_EQ(ReadFileBytes(target), std::vector<unsigned char>({'v', 'e', 'c', 'c', 'h', 'i', 'o'}));

    auto confirmed = Save({{Answer::Name, Wide(target)}, {Answer::Yes, {}}});
    ASSERT_GE(confirmed.size(), 2u);
    EXPECT_EQ(confirmed[1].caption, declined[1].caption);  // the same question
    EXPECT_EQ(ReadFileBytes(target).size(), 766u);
}

TEST_F(IconSaving, DialogThatFailsIsShownAsAnErrorAndNotTakenForACancel)
{
    // The platform's dialog fails when the chosen path does not fit the room it was given. At the full
    // room no name typed into Wine's dialog gets there (past 260 characters it ends the process), so
    // the room is made smaller than the path typed.
    form_->SaveDialog1->MaxPathLength = 20;
    const std::wstring target = folder_ / L"un-nome-troppo-lungo.ico";
    auto seen = Save({{Answer::Name, target}, {Answer::Ok, {}}});
    ASSERT_EQ(seen.size(), 2u) << "the failure was taken for a cancel";
    EXPECT_EQ(seen[1].caption, "Zefirolo");
    EXPECT_EQ(seen[1].text, L"File name is too long.");
    EXPECT_TRUE(seen[1].stopIcon);
    EXPECT_FALSE(seen[1].ownerEnabled);
    EXPECT_EQ(NamesIn(Wide(folder_.Path())), std::vector<std::wstring>{L"testo.txt"});
    EXPECT_EQ(form_->SaveDialog1->FileName, L"Icon");  // nothing was chosen

    // The program goes on: with the room it has, the same name is saved.
    form_->SaveDialog1->MaxPathLength = TSaveDialog::kLongestPath;
    seen = Save({{Answer::Name, target}});
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(ReadFileBytes(target).size(), 766u);
}

TEST_F(IconSaving, CaptureWithNeitherHandleNorBytesCannotBeSaved)
{
    form_->FileListBox1->SetDirectory(testing_support::Wide(folder_.AddFolder("vuota")));
    SendMessageA(form_->FileListBox1->Handle(), WM_CHAR, '\b', 0);  // an empty list: no file, no icon
    auto seen = Save({{Answer::Name, folder_ / L"vuota.ico"}, {Answer::Ok, {}}});
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1].caption, "Zefirolo");
    EXPECT_EQ(seen[1].text, L"Icon image is not valid.");
    EXPECT_TRUE(ReadFileBytes(folder_ / "vuota.ico").empty());
    EXPECT_FALSE(StrayFilesIn(folder_.Path()));
}

// Paths in other scripts, and longer than 260 bytes in UTF-8: the file lands at the path the user
// chose, in its own letters, with nothing beside it; a failure there names that path whole.
struct PathCase {
    const char* name;
    std::wstring folder;  // made in the test's folder
    std::wstring typed;   // the name typed after the folder's path
    std::wstring saved;   // the name the file gets
    bool readOnlyThere;   // a read-only file of that name stands there: the save fails
};

void PrintTo(const PathCase& row, std::ostream* out)
{
    *out << row.name;
}

const std::wstring kCyrillic = L"\u0414\u043E\u043A\u0443\u043C\u0435\u043D\u0442\u044B";  // Документы
const std::wstring kCyrillicName = L"\u0441\u043D\u0438\u043C\u043E\u043A";                // снимок
// 100 Greek letters, and "abc" and 60 more: 346 bytes or more as a full path in UTF-8, under 260 characters.
const std::wstring kGreek = std::wstring(50, L'\u03B1') + std::wstring(50, L'\u03A9');
const std::wstring kGreekName = L"abc" + std::wstring(60, L'\u03C9');

const PathCase kPaths[] = {
    {"IntoACyrillicFolder", kCyrillic, kCyrillicName, kCyrillicName + L".ico", false},
    {"ToAGreekPathOfMoreThan260Bytes", kGreek, kGreekName, kGreekName + L".ico", false},
    {"UnderAJapaneseName", L"\u65E5\u672C\u8A9E", L"\u30A2\u30A4\u30B3\u30F3.ico", L"\u30A2\u30A4\u30B3\u30F3.ico",
     false},
    {"OntoAReadOnlyFileInACyrillicFolder", kCyrillic, kCyrillicName + L".ico", kCyrillicName + L".ico", true},
    {"OntoAReadOnlyFileAtAGreekPathOfMoreThan260Bytes", kGreek, kGreekName, kGreekName + L".ico", true},
};

class PathsInAnyScript : public IconSaving, public ::testing::WithParamInterface<PathCase> {};

TEST_P(PathsInAnyScript, TheFileLandsAtTheChosenPathOrTheErrorNamesIt)
{
    const PathCase& row = GetParam();
    const std::wstring folder = folder_.AddWideFolder(row.folder);
    const std::wstring target = folder + L"\\" + row.saved;
    if (row.readOnlyThere) {
        folder_.AddWideFile(row.folder + L"\\" + row.saved, "vecchio");
        ASSERT_TRUE(SetFileAttributesW((L"\\\\?\\" + target).c_str(), FILE_ATTRIBUTE_READONLY));
    }

    const SaveRun run = SaveIconAs(*form_, folder + L"\\" + row.typed);

    EXPECT_EQ(run.dialogShown, 1) << "the dialog came back instead of taking the name";
    EXPECT_EQ(NamesIn(folder), std::vector<std::wstring>{row.saved}) << "nothing else beside it";
    if (row.readOnlyThere) {
        EXPECT_EQ(run.ProgramTexts(), std::vector<std::wstring>{L"Cannot create file " + target + L"."});
        EXPECT_EQ(ReadFileBytes(target), std::vector<unsigned char>({'v', 'e', 'c', 'c', 'h', 'i', 'o'}));
    } else {
        EXPECT_EQ(run.ProgramTexts(), std::vector<std::wstring>()) << "an error box";
        EXPECT_EQ(ReadFileBytes(target), PlaceholderResource());
        EXPECT_EQ(form_->SaveDialog1->FileName, target);
    }
}

INSTANTIATE_TEST_SUITE_P(Paths, PathsInAnyScript, ::testing::ValuesIn(kPaths),
                         [](const ::testing::TestParamInfo<PathCase>& row) { return std::string(row.param.name); });

}  // namespace
