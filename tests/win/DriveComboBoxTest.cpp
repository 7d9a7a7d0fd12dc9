// The drive selector: its items made from a drive table (handed in by the test, or the machine's own),
// how it draws them, the shape of its list, and how a drive choice moves the folder list and the file
// list, or leaves them alone.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "DrawnTexts.h"
#include "Fixtures.h"
#include "ListItems.h"
#include "MainWindow.h"
#include "OwnerDrawnItems.h"
#include "lists/DirectoryListBox.h"
#include "lists/DriveComboBox.h"
#include "lists/DriveTable.h"
#include "lists/FileListBox.h"
#include "platform/Paths.h"
#include "resources/resource.h"
#include "vcl/Application.h"
#include "vcl/Form.h"

namespace {

using testing_support::CurrentDirectory;
using testing_support::ListItems;
using testing_support::MainWindowTest;
using testing_support::Narrow;
using testing_support::PumpMessages;
using testing_support::TempFolder;

const FontDescription kFont{L"MS Sans Serif", -11, false, ANSI_CHARSET};

RECT Bounds(int left, int top, int width, int height)
{
    return {left, top, left + width, top + height};
}

bool DriveExists(char letter)
{
    return GetLogicalDrives() & (DWORD{1} << (letter - 'a'));
}

struct DriveRow {
    const char* name;
    DriveEntry drive;
    const wchar_t* text;  // as drawn; nullptr: not listed
    const char* picture;  // the bitmap resource shown
};

// clang-format off
const DriveRow kDriveRows[] = {
    {"Removable", {'a', DRIVE_REMOVABLE, L"", std::nullopt}, L"a:", "FLOPPY"},
    {"FixedWithLabel", {'c', DRIVE_FIXED, L"Sistema", std::nullopt}, L"c: [sistema]", "HARD"},
    {"CdRomWithoutMedium", {'d', DRIVE_CDROM, L"", std::nullopt}, L"d: []", "CDROM"},
    {"UnknownType", {'e', DRIVE_UNKNOWN, L"", std::nullopt}, nullptr, nullptr},
    {"NoRootFolder", {'f', DRIVE_NO_ROOT_DIR, L"", std::nullopt}, nullptr, nullptr},
    {"FixedWithAccentedLabel", {'g', DRIVE_FIXED, L"\u00C8POCA & CO", std::nullopt}, L"g: [\u00E8poca & co]", "HARD"},
    {"FixedWithCyrillicLabel",
     {'h', DRIVE_FIXED, L"\u0414\u043E\u043A\u0443\u043C\u0435\u043D\u0442\u044B", std::nullopt},
     L"h: [\u0434\u043E\u043A\u0443\u043C\u0435\u043D\u0442\u044B]", "HARD"},
    {"FixedWithJapaneseLabel", {'j', DRIVE_FIXED, L"\u65E5\u672C\u8A9E", std::nullopt}, L"j: [\u65E5\u672C\u8A9E]", "HARD"},
    {"NetworkWithRemoteName", {'n', DRIVE_REMOTE, L"", L"\\\\Server\\Condivisa"}, L"n: \\\\server\\condivisa", "NETWORK"},
    {"NetworkOfAGreekShare", {'o', DRIVE_REMOTE, L"", L"\\\\Server\\\u0388\u03B3\u03B3\u03C1\u03B1\u03C6\u03B1"},
     L"o: \\\\server\\\u03AD\u03B3\u03B3\u03C1\u03B1\u03C6\u03B1", "NETWORK"},
    {"NetworkWhoseRemoteNameFailed", {'p', DRIVE_REMOTE, L"Archivio", std::nullopt}, L"p: [archivio]", "NETWORK"},
    {"RamDisk", {'r', DRIVE_RAMDISK, L"RAMDISK", std::nullopt}, L"r: [ramdisk]", "RAM"},
};
// clang-format on

TEST(DriveItems, TextAndPictureFollowTheDriveType)
{
    for (const DriveRow& row : kDriveRows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(IsListedDriveType(row.drive.type), row.text != nullptr);
        if (row.text) {
            EXPECT_EQ(DriveItemText(row.drive), row.text);
            EXPECT_STREQ(DrivePictureName(row.drive.type), row.picture);
        } else {
            EXPECT_EQ(DrivePictureName(row.drive.type), nullptr);
        }
    }
}

TEST(DriveItems, DriveLetterOfAFolder)
{
    EXPECT_EQ(DriveLetterOf(L"C:\\Dati"), 'c');
    EXPECT_EQ(DriveLetterOf(L"d:\\"), 'd');
    EXPECT_EQ(DriveLetterOf(L"\\\\server\\share\\Dati"), 0);
    EXPECT_EQ(DriveLetterOf(L""), 0);
}

TEST(DriveItems, EachDriveIsAskedOnlyWhatItsTypeNeeds)
{
    // A machine with a floppy, a disk, and three network drives: one connected, one remembered but
    // not there now (its volume is never asked: that would wait for the network), one whose remote
    // name cannot be told (its volume label is shown instead).
    struct Drive {
        char letter;
        UINT type;
        const wchar_t* label;
        DWORD connection;
        const wchar_t* remote;
        const wchar_t* text;
    };
    const Drive drives[] = {
        {'a', DRIVE_REMOVABLE, L"", ERROR_NOT_CONNECTED, L"", L"a:"},
        {'c', DRIVE_FIXED, L"Sistema", ERROR_NOT_CONNECTED, L"", L"c: [sistema]"},
        {'m', DRIVE_REMOTE, L"Mai", NO_ERROR, L"\\\\Server\\Dati", L"m: \\\\server\\dati"},
        {'n', DRIVE_REMOTE, L"Mai", ERROR_CONNECTION_UNAVAIL, L"", L"n: []"},
        {'p', DRIVE_REMOTE, L"Archivio", ERROR_NO_NETWORK, L"", L"p: [archivio]"},
    };
    auto find = [&](char letter) -> const Drive& {
        for (const Drive& drive : drives)
            if (drive.letter == letter)
                return drive;
        throw std::logic_error("no such drive");
    };
    std::vector<std::string> volumesAsked;
    std::vector<std::string> connectionsAsked;
    DriveQueries queries;
    queries.logicalDrives = [&] {
        DWORD mask = 0;
        for (const Drive& drive : drives)
            mask |= DWORD{1} << (drive.letter - 'a');
        return mask;
    };
    queries.driveType = [&](const std::string& root) { return find(root[0]).type; };
    queries.volumeLabel = [&](const std::string& root) {
        volumesAsked.push_back(root);
        return std::wstring(find(root[0]).label);
    };
    queries.connection = [&](const std::string& local, std::wstring& remote) {
        connectionsAsked.push_back(local);
        const Drive& drive = find(static_cast<char>(local[0] - 'A' + 'a'));
        remote = drive.remote;
        return drive.connection;
    };

    DriveTable table = ReadDriveTableFrom(queries);

    ASSERT_EQ(table.size(), std::size(drives));
    for (std::size_t i = 0; i < table.size(); ++i) {
        SCOPED_TRACE(drives[i].letter);
        EXPECT_EQ(table[i].letter, drives[i].letter);
        EXPECT_EQ(DriveItemText(table[i]), drives[i].text);
    }
    EXPECT_EQ(volumesAsked, (std::vector<std::string>{"c:\\", "p:\\"}));
    EXPECT_EQ(connectionsAsked, (std::vector<std::string>{"M:", "N:", "P:"}));
}

TEST(DriveItems, TheMachinesDrivesAreReadFromThePlatform)
{
    // Wine's prefix has C: (its drive_c) and Z: (the Linux root), both fixed, without labels.
    ASSERT_EQ(GetLogicalDrives(), (DWORD{1} << 2) | (DWORD{1} << 25));
    DriveTable table = ReadDriveTable();
    ASSERT_EQ(table.size(), 2u);
    for (std::size_t i = 0; i < table.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(table[i].letter, "cz"[i]);
        EXPECT_EQ(table[i].type, static_cast<UINT>(DRIVE_FIXED));
        EXPECT_EQ(table[i].volumeLabel, L"");
        EXPECT_FALSE(table[i].remoteName);
    }
}

// A drive selector made from a table, on a window of its own, with a folder list and a file list
// linked behind it; the process starts in a folder made for the test.
class DriveSelector : public ::testing::Test {
protected:
    void Open(const DriveTable& table)
    {
        ASSERT_TRUE(SetCurrentDirectoryA(start_.c_str()));
        application_ = std::make_unique<TApplication>();
        form_ = application_->Create<TForm>(TForm::Layout{L"Unit\xE0", 300, 300, kFont, IDI_WINDOW});
        folders_ = form_->Create<TDirectoryListBox>(form_, Bounds(8, 29, 145, 81), kFont);
        selector_ = form_->Create<TDriveComboBox>(form_, Bounds(8, 8, 145, 19), kFont, [table] { return table; });
        files_ = form_->Create<TFileListBox>(form_, Bounds(8, 112, 145, 137), kFont);
        selector_->DirList = folders_;
        folders_->FileList = files_;
        form_->Show();
        PumpMessages();
    }
    void TearDown() override { application_.reset(); }

    DriveTable TableOf(const std::string& letters)
    {
        DriveTable table;
        for (char letter : letters)
            table.push_back({letter, DRIVE_FIXED, L"", std::nullopt});
        return table;
    }
    std::vector<std::string> Items() { return ListItems(*selector_); }
    // A key pressed on the closed selector, as the keyboard sends it.
    void Type(char letter) { SendMessageA(selector_->Handle(), WM_CHAR, static_cast<WPARAM>(letter), 0); }
    void Key(WPARAM key) { SendMessageA(selector_->Handle(), WM_KEYDOWN, key, 0); }
    // The folder list's selection moved off the folder's item, as a mark of whether it is built again.
    void MoveFolderSelection()
    {
        SendMessageA(folders_->Handle(), WM_KEYDOWN, VK_UP, 0);
        ASSERT_NE(folders_->ItemIndex(), CurrentFolderItem());
    }
    int CurrentFolderItem()
    {
        const auto& items = folders_->Items();
        for (std::size_t i = 0; i < items.size(); ++i)
            if (items[i].picture == FolderPicture::Current)
                return static_cast<int>(i);
        return -1;
    }

    TempFolder folder_;
    std::string start_ = folder_.AddFolder("Partenza");
    std::unique_ptr<TApplication> application_;
    TForm* form_ = nullptr;                 // owned by application_
    TDirectoryListBox* folders_ = nullptr;  // owned by form_
    TDriveComboBox* selector_ = nullptr;    // owned by form_
    TFileListBox* files_ = nullptr;         // owned by form_
};

TEST_F(DriveSelector, ListsTheTablesDrivesWithTheirTextsAndPictures)
{
    DriveTable table;
    std::vector<const DriveRow*> listed;
    for (const DriveRow& row : kDriveRows) {
        table.push_back(row.drive);
        if (row.text)
            listed.push_back(&row);
    }
    Open(table);

    ASSERT_EQ(selector_->Count(), static_cast<int>(listed.size()));
    ASSERT_EQ(selector_->Drives().size(), listed.size());
    const int height = static_cast<int>(SendMessageA(selector_->Handle(), CB_GETITEMHEIGHT, 0, 0));
    const COLORREF window = GetSysColor(COLOR_WINDOW);
    for (std::size_t i = 0; i < listed.size(); ++i) {
        const DriveRow& row = *listed[i];
        SCOPED_TRACE(row.name);
        const int index = static_cast<int>(i);
        // The list's text is the ANSI form of what is drawn.
        EXPECT_EQ(testing_support::Narrow(selector_->Item(index)), Narrow(row.text));
        EXPECT_EQ(selector_->Drives()[i].letter, row.drive.letter);

        // What automation reads: the same text, through the wide form another process gets.
        wchar_t wide[MAX_PATH] = {};
        SendMessageW(selector_->Handle(), CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(wide));
        EXPECT_EQ(Narrow(wide), Narrow(row.text));

        // The picture 2 pixels in, centred; the text from its width plus 6 pixels.
        const owner_drawn::Pixels picture = owner_drawn::LoadPicture(row.picture);
        ASSERT_EQ(picture.width, 16);
        ASSERT_EQ(picture.height, 11);
        auto drawn = owner_drawn::DrawItem(selector_->Handle(), ODT_COMBOBOX, index, 140, height);
        EXPECT_EQ(owner_drawn::PictureMismatches(drawn, picture, 2, (height - 11) / 2, window), 0);
        const int ink = owner_drawn::FirstInkColumn(drawn, 2 + 16, window);
        EXPECT_GE(ink, 16 + 6);
        EXPECT_LE(ink, 16 + 6 + 2);
        // The text in its own letters, whatever the code page spells and the list's font has.
        drawn_texts::ExpectItemInItsOwnLetters(selector_->Handle(), ODT_COMBOBOX, index, 140, height, 16 + 6, row.text);
    }
}

TEST_F(DriveSelector, DrawsTheAmpersandAsItself)
{
    // With "&" taken as a mark, "[a&&b]" would draw like "[a&b]"; as itself it draws one more character.
    Open({{'c', DRIVE_FIXED, L"a&b", std::nullopt}, {'d', DRIVE_FIXED, L"a&&b", std::nullopt}});
    const int height = static_cast<int>(SendMessageA(selector_->Handle(), CB_GETITEMHEIGHT, 0, 0));
    auto once = owner_drawn::DrawItem(selector_->Handle(), ODT_COMBOBOX, 0, 140, height);
    auto twice = owner_drawn::DrawItem(selector_->Handle(), ODT_COMBOBOX, 1, 140, height);
    auto lastInk = [](const owner_drawn::Pixels& drawn) {
        const COLORREF window = GetSysColor(COLOR_WINDOW);
        int last = -1;
        for (int x = 0; x < drawn.width; ++x)
            for (int y = 0; y < drawn.height; ++y)
                if (drawn.At(x, y) != window)
                    last = x;
        return last;
    };
    EXPECT_GT(lastInk(twice), lastInk(once) + 2);
}

TEST_F(DriveSelector, IsAnUnsortedOwnerDrawnDropDownListShowingEightItemsWhenOpen)
{
    Open(TableOf("zcdefghijk"));
    HWND combo = selector_->Handle();
    LONG style = GetWindowLongA(combo, GWL_STYLE);
    EXPECT_EQ(style & 3, CBS_DROPDOWNLIST);  // no edit field to type into
    EXPECT_TRUE(style & CBS_OWNERDRAWFIXED);
    EXPECT_TRUE(style & CBS_HASSTRINGS);
    EXPECT_FALSE(style & CBS_SORT);
    EXPECT_EQ(Items().front(), "z: []");  // kept in the table's order
    EXPECT_EQ(Items().back(), "k: []");

    RECT closed{};
    GetWindowRect(combo, &closed);
    EXPECT_EQ(closed.bottom - closed.top, 19);

    SendMessageA(combo, CB_SHOWDROPDOWN, TRUE, 0);
    PumpMessages();
    COMBOBOXINFO info{};
    info.cbSize = sizeof info;
    ASSERT_TRUE(GetComboBoxInfo(combo, &info));
    ASSERT_TRUE(IsWindowVisible(info.hwndList));
    RECT list{};
    GetClientRect(info.hwndList, &list);
    const LRESULT itemHeight = SendMessageA(info.hwndList, LB_GETITEMHEIGHT, 0, 0);
    ASSERT_GT(itemHeight, 0);
    EXPECT_EQ(list.bottom / itemHeight, 8);
    SendMessageA(combo, CB_SHOWDROPDOWN, FALSE, 0);
}

TEST_F(DriveSelector, SelectsTheCurrentFoldersDriveAtStart)
{
    ASSERT_EQ(DriveLetterOf(testing_support::Wide(start_)), 'c');
    Open(TableOf("acz"));
    EXPECT_EQ(selector_->Drive(), 'c');
    EXPECT_EQ(selector_->ItemIndex(), 1);
    EXPECT_EQ(folders_->Directory(), testing_support::Wide(start_));
}

TEST_F(DriveSelector, ChoosingADriveThatCannotBeEnteredLeavesBothListsWhereTheyWere)
{
    ASSERT_FALSE(DriveExists('q'));
    Open({{'c', DRIVE_FIXED, L"", std::nullopt}, {'q', DRIVE_CDROM, L"", std::nullopt}});
    MoveFolderSelection();

    Type('q');
    // The folder list was built again on the same folder; the selector shows the drive chosen.
    EXPECT_EQ(folders_->Directory(), testing_support::Wide(start_));
    EXPECT_EQ(folders_->ItemIndex(), CurrentFolderItem());
    EXPECT_EQ(files_->Directory(), testing_support::Wide(start_));
    EXPECT_EQ(CurrentDirectory(), start_);
    EXPECT_EQ(selector_->Drive(), 'q');
    EXPECT_EQ(selector_->ItemIndex(), 1);
}

TEST_F(DriveSelector, ChoosingTheCurrentDriveDoesNothing)
{
    Open(TableOf("cz"));
    MoveFolderSelection();
    const int moved = folders_->ItemIndex();
    // Typing its letter, the arrow key that stays on it, and the notification itself.
    Type('c');
    Key(VK_UP);
    SendMessageA(form_->Handle(), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(selector_->Handle()), CBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(selector_->Handle()));
    EXPECT_EQ(selector_->ItemIndex(), 0);
    EXPECT_EQ(folders_->ItemIndex(), moved);  // not built again
    EXPECT_EQ(folders_->Directory(), testing_support::Wide(start_));
}

// ---- The real drives, in the main window ----

class Drives : public MainWindowTest {
protected:
    void SetUp() override
    {
        folder_.AddFile("qui.txt");
        OpenWindow(folder_.Path());
    }
    TempFolder folder_;
};

TEST_F(Drives, TheMainWindowListsTheMachinesDrivesWithTheCurrentOneSelected)
{
    TDriveComboBox& selector = *form_->DriveComboBox1;
    ASSERT_EQ(selector.Count(), 2);
    EXPECT_EQ(testing_support::Narrow(selector.Item(0)), "c: []");
    EXPECT_EQ(testing_support::Narrow(selector.Item(1)), "z: []");
    EXPECT_EQ(selector.ItemIndex(), 0);
    EXPECT_EQ(selector.Drive(), 'c');
    const int height = static_cast<int>(SendMessageA(selector.Handle(), CB_GETITEMHEIGHT, 0, 0));
    const owner_drawn::Pixels hard = owner_drawn::LoadPicture("HARD");
    for (int i = 0; i < 2; ++i) {
        auto drawn = owner_drawn::DrawItem(selector.Handle(), ODT_COMBOBOX, i, 140, height);
        EXPECT_EQ(owner_drawn::PictureMismatches(drawn, hard, 2, (height - 11) / 2, GetSysColor(COLOR_WINDOW)), 0);
    }
}

TEST_F(Drives, ChoosingAnotherDriveMovesTheFolderListAndThenTheFileListAtOnce)
{
    TDriveComboBox& selector = *form_->DriveComboBox1;
    TDirectoryListBox& folders = *form_->DirectoryListBox1;
    TFileListBox& files = *form_->FileListBox1;
    // The system's current folder on Z:, which "z:" names: the test program's own folder.
    char module[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, module, MAX_PATH);
    std::string programFolder(module, std::string(module).rfind('\\'));
    ASSERT_EQ(DriveLetterOf(testing_support::Wide(programFolder)), 'z');
    ASSERT_TRUE(SetEnvironmentVariableA("=Z:", programFolder.c_str()));

    SendMessageA(selector.Handle(), WM_KEYDOWN, VK_DOWN, 0);
    EXPECT_EQ(selector.Drive(), 'z');
    EXPECT_EQ(folders.Directory(), testing_support::Wide(programFolder));
    EXPECT_EQ(files.Directory(), testing_support::Wide(programFolder));
    EXPECT_EQ(CurrentDirectory(), programFolder);
    EXPECT_EQ(testing_support::Narrow(folders.Item(0)), "Z:\\");
    EXPECT_EQ(testing_support::Narrow(folders.Item(folders.ItemIndex())), "tests");
    EXPECT_GE(files.Count(), 1);

    // And back to C:, on the folder the system remembers for it.
    ASSERT_TRUE(SetEnvironmentVariableA("=C:", folder_.Path().c_str()));
    SendMessageA(selector.Handle(), WM_CHAR, 'c', 0);
    EXPECT_EQ(selector.Drive(), 'c');
    EXPECT_EQ(folders.Directory(), testing_support::Wide(folder_.Path()));
    EXPECT_EQ(files.Directory(), testing_support::Wide(folder_.Path()));
    ASSERT_EQ(files.Count(), 1);
    EXPECT_EQ(testing_support::Narrow(files.Item(0)), "qui.txt");

    // A drive with no folder remembered opens at its root, named as at start whatever the case of
    // the letter chosen.
    SendMessageA(selector.Handle(), WM_CHAR, 'z', 0);
    ASSERT_TRUE(SetEnvironmentVariableA("=C:", nullptr));
    SendMessageA(selector.Handle(), WM_CHAR, 'c', 0);
    EXPECT_EQ(folders.Directory(), testing_support::Wide("C:\\"));
    EXPECT_EQ(testing_support::Narrow(folders.Item(0)), "C:\\");
}

}  // namespace
