// The file list on folders made for each test: what it lists and in which order, how its folder
// changes, the full path it gives, when it raises its click event, its search by typing, and when the
// pointer turns to the hourglass.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "ListItems.h"
#include "MainWindow.h"
#include "OwnerDrawnItems.h"
#include "lists/FileListBox.h"
#include "platform/Handles.h"
#include "platform/Paths.h"
#include "vcl/Screen.h"

using namespace testing_support;

namespace {

class FileList : public MainWindowTest {
protected:
    void Open()
    {
        OpenWindow(folder_.Path());
        Watch(form_->FileListBox1);
    }
    // The window opened, with a file list of the test's own that reads the test's clock for its typing
    // search and shows its hourglass on `screen`.
    void OpenOwnList(TScreen& screen = Screen())
    {
        OpenWindow(folder_.Path());
        Watch(AddFileList([this] { return now_; }, screen));
    }
    void Watch(TFileListBox* list)
    {
        list_ = list;
        list_->OnClick = [this](TComponent*) { clicks_.push_back(testing_support::Narrow(list_->FileName())); };
    }

    std::vector<std::string> Items() const { return ListItems(*list_); }

    void Char(char c, std::uint32_t at)
    {
        now_ = at;
        SendMessageA(list_->Handle(), WM_CHAR, static_cast<unsigned char>(c), 0);
    }

    void ClickItem(int index)
    {
        LPARAM at = MAKELPARAM(20, index * TFileListBox::kItemHeight + 5);
        SendMessageA(list_->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, at);
        SendMessageA(list_->Handle(), WM_LBUTTONUP, 0, at);
        PumpMessages();
    }

    TempFolder folder_;
    TFileListBox* list_ = nullptr;
    std::vector<std::string> clicks_;  // the full path seen by each click event
    std::uint32_t now_ = 1000;
};

TEST_F(FileList, ListsPlainFilesSortedWithoutRegardToCase)
{
    const std::string longName = std::string(251, 'n') + ".txt";  // 255 characters
    for (const std::string& name :
         {std::string("beta.txt"), std::string("Alfa.TXT"), std::string("gamma"), std::string("con spazi .txt"),
          std::string("a.b.c"), std::string("\xE8 accentato.txt"), std::string("_sottolineato"), longName,
          std::string("Zeta"), std::string("sola lettura.txt")})
        folder_.AddFile(name);
    SetFileAttributesA((folder_ / "sola lettura.txt").c_str(), FILE_ATTRIBUTE_READONLY);
    folder_.AddFile("nascosto.txt", "", FILE_ATTRIBUTE_HIDDEN);
    folder_.AddFile("sistema.txt", "", FILE_ATTRIBUTE_SYSTEM);
    folder_.AddFolder("cartella");
    Open();

    std::vector<std::string> items = Items();
    ASSERT_EQ(items.size(), 10u);
    // Each name as the file system gives it, in its own case.
    for (const char* name : {"beta.txt", "Alfa.TXT", "Zeta", "\xE8 accentato.txt", "sola lettura.txt"})
        EXPECT_NE(std::find(items.begin(), items.end(), name), items.end()) << name;
    EXPECT_NE(std::find(items.begin(), items.end(), longName), items.end());
    // In the order of the platform's case-insensitive comparison.
    for (size_t i = 1; i < items.size(); ++i)
        EXPECT_LE(CompareStringA(LOCALE_USER_DEFAULT, NORM_IGNORECASE, items[i - 1].c_str(), -1, items[i].c_str(), -1),
                  CSTR_EQUAL)
            << items[i - 1] << " before " << items[i];
    EXPECT_EQ(items.front(), "_sottolineato");
    EXPECT_EQ(items.back(), "Zeta");
    EXPECT_EQ(list_->ItemIndex(), -1);
    EXPECT_TRUE(clicks_.empty());
}

TEST_F(FileList, FolderOfHiddenAndSystemFilesOnlyIsEmpty)
{
    folder_.AddFile("nascosto", "", FILE_ATTRIBUTE_HIDDEN);
    folder_.AddFile("sistema", "", FILE_ATTRIBUTE_SYSTEM);
    folder_.AddFile("entrambi", "", FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM);
    folder_.AddFolder("sotto");
    Open();
    EXPECT_EQ(list_->Count(), 0);
}

TEST_F(FileList, AnIndexOfNoItemHasNoText)
{
    folder_.AddFile("alfa.txt");
    folder_.AddFile("beta.txt");
    Open();
    ASSERT_EQ(list_->Count(), 2);
    EXPECT_EQ(testing_support::Narrow(list_->Item(1)), "beta.txt");
    for (int index : {-1, 2, 3})
        EXPECT_EQ(testing_support::Narrow(list_->Item(index)), "") << "item " << index;
}

TEST_F(FileList, FullPathJoinsFolderAndName)
{
    folder_.AddFile("a.txt");
    Open();
    EXPECT_EQ(list_->Directory(), testing_support::Wide(folder_.Path()));
    EXPECT_EQ(testing_support::Narrow(list_->FileName()), "");
    list_->SetItemIndex(0);
    EXPECT_EQ(testing_support::Narrow(list_->FileName()), folder_.Path() + "\\a.txt");

    // At a root the folder already ends in its backslash.
    const std::string rootFile = "C:\\zefirolo-radice.txt";
    HANDLE file = CreateFileA(rootFile.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    CloseHandle(file);
    list_->SetDirectory(testing_support::Wide("C:\\"));
    EXPECT_EQ(list_->Directory(), testing_support::Wide("C:\\"));
    int index = static_cast<int>(SendMessageA(list_->Handle(), LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                              reinterpret_cast<LPARAM>("zefirolo-radice.txt")));
    ASSERT_GE(index, 0);
    list_->SetItemIndex(index);
    EXPECT_EQ(testing_support::Narrow(list_->FileName()), rootFile);
    list_->SetDirectory(testing_support::Wide(folder_.Path()));
    DeleteFileA(rootFile.c_str());
}

TEST_F(FileList, SetFolderReadsOnlyARealChange)
{
    folder_.AddFile("primo.txt");
    std::string other = folder_.AddFolder("Altra");
    Open();
    ASSERT_EQ(list_->Count(), 1);
    list_->SetItemIndex(0);
    folder_.AddFile("secondo.txt");  // the list is not refreshed by itself

    // The same folder in another case: nothing happens.
    std::string upper = folder_.Path();
    CharUpperA(upper.data());
    list_->SetDirectory(testing_support::Wide(upper));
    EXPECT_EQ(list_->Count(), 1);
    EXPECT_EQ(list_->ItemIndex(), 0);

    // Another folder is read, and becomes the process's current folder.
    list_->SetDirectory(testing_support::Wide(other));
    EXPECT_EQ(list_->Directory(), testing_support::Wide(other));
    EXPECT_EQ(list_->Count(), 0);
    EXPECT_EQ(CurrentDirectory(), other);

    // A relative folder is taken from the list's folder.
    list_->SetDirectory(testing_support::Wide(".."));
    EXPECT_EQ(list_->Directory(), testing_support::Wide(folder_.Path()));
    EXPECT_EQ(list_->Count(), 2);
    EXPECT_TRUE(clicks_.empty());
}

TEST_F(FileList, FolderThatCannotBeEnteredLeavesTheListWhereItWasButReadsItAgain)
{
    folder_.AddFile("primo.txt");
    Open();
    list_->SetItemIndex(0);
    folder_.AddFile("secondo.txt");
    list_->SetDirectory(testing_support::Wide(folder_ / "non esiste"));
    EXPECT_EQ(list_->Directory(), testing_support::Wide(folder_.Path()));
    EXPECT_EQ(CurrentDirectory(), folder_.Path());
    EXPECT_EQ(list_->Count(), 2);
    EXPECT_EQ(list_->ItemIndex(), -1);
}

TEST_F(FileList, VanishedFolderGivesAnEmptyListWithoutAMessage)
{
    std::string doomed = folder_.AddFolder("effimera");
    TempFolder elsewhere;
    Open();
    list_->SetDirectory(testing_support::Wide(doomed));
    SetCurrentDirectoryA(elsewhere.Path().c_str());
    ASSERT_TRUE(RemoveDirectoryA(doomed.c_str()));
    // The old folder is gone: the new one is taken as it is, and read.
    list_->SetDirectory(testing_support::Wide(folder_.Path()));
    EXPECT_EQ(list_->Directory(), testing_support::Wide(folder_.Path()));
    EXPECT_EQ(list_->Count(), 0);
}

TEST_F(FileList, ClickEventComesForEveryUserSelectionAlsoOfTheSelectedItem)
{
    for (const char* name : {"a.txt", "b.txt", "c.txt"})
        folder_.AddFile(name);
    Open();
    ClickItem(1);
    ClickItem(1);
    SendMessageA(list_->Handle(), WM_KEYDOWN, VK_DOWN, 0);
    SendMessageA(list_->Handle(), WM_KEYDOWN, VK_HOME, 0);
    const std::vector<std::string> expected{folder_ / "b.txt", folder_ / "b.txt", folder_ / "c.txt", folder_ / "a.txt"};
    EXPECT_EQ(clicks_, expected);
}

TEST_F(FileList, TypingSelectsTheFirstItemWithThePrefix)
{
    for (const char* name : {"alfa.txt", "Bella.txt", "beta.txt", "bravo.txt", "delta.txt"})
        folder_.AddFile(name);
    OpenOwnList();
    struct Step {
        char key;
        std::uint32_t at;
        const char* selected;  // nullptr: no click event
    };
    // clang-format off
    const Step steps[] = {
        {'b', 1000, "Bella.txt"},  // without regard to case
        {'E', 1499, "Bella.txt"},  // 499 ms later: the prefix grows to "bE"
        {'t', 1998, "beta.txt"},
        {'x', 2100, nullptr},      // "betx" matches nothing: nothing changes
        {'\b', 2200, "beta.txt"},  // back to "bet"
        {'d', 2700, "delta.txt"},  // 500 ms after the last key: a new prefix
        {'\b', 2800, "alfa.txt"},  // an empty prefix selects the first item
    };
    // clang-format on
    for (const Step& step : steps) {
        SCOPED_TRACE(std::string(1, step.key) + " at " + std::to_string(step.at));
        clicks_.clear();
        Char(step.key, step.at);
        if (step.selected) {
            ASSERT_EQ(clicks_.size(), 1u);
            EXPECT_EQ(clicks_[0], folder_ / step.selected);
            EXPECT_EQ(testing_support::Narrow(list_->Item(list_->ItemIndex())), step.selected);
        } else {
            EXPECT_TRUE(clicks_.empty());
        }
    }
}

TEST_F(FileList, TypedCharactersAreConsumedButEnterAndEscapePassOn)
{
    folder_.AddFile("alfa.txt");
    Open();
    // Characters the search used do not reach the form; Enter and Escape do, and nothing happens.
    for (char key : {'a', '\r', '\x1b'}) {
        MSG message{list_->Handle(), WM_CHAR, static_cast<WPARAM>(key), 0, 0, {}};
        application_->ProcessMessage(message);
    }
    PumpMessages();
    EXPECT_EQ(list_->ItemIndex(), 0);
    EXPECT_TRUE(IsWindowVisible(form_->Handle()));
    EXPECT_EQ(clicks_.size(), 1u);
}

TEST_F(FileList, BackspaceInAnEmptyListRaisesTheClickWithAnEmptyPath)
{
    OpenOwnList();
    Char('\b', 5000);
    ASSERT_EQ(clicks_.size(), 1u);
    EXPECT_EQ(clicks_[0], "");
}

TEST_F(FileList, AnswersTheQuestionsAboutItsTextsAsAListBoxOfStrings)
{
    for (const char* name : {"gamma.txt", "Beta.txt", "alfa.txt", "beta2.txt", "\xE8 accentato.txt"})
        folder_.AddFile(name);
    Open();
    const std::vector<std::string> shown{"alfa.txt", "Beta.txt", "beta2.txt", "\xE8 accentato.txt", "gamma.txt"};
    ASSERT_EQ(Items(), shown);
    HWND list = list_->Handle();

    // Every text, in the ANSI form and in the wide form that other programs read; none past the end.
    for (std::size_t i = 0; i <= shown.size(); ++i) {
        SCOPED_TRACE(i);
        char ansi[MAX_PATH] = {};
        wchar_t wide[MAX_PATH] = {};
        LRESULT length = SendMessageA(list, LB_GETTEXTLEN, i, 0);
        LRESULT copied = SendMessageA(list, LB_GETTEXT, i, reinterpret_cast<LPARAM>(ansi));
        LRESULT wideCopied = SendMessageW(list, LB_GETTEXT, i, reinterpret_cast<LPARAM>(wide));
        if (i == shown.size()) {
            EXPECT_EQ(length, LB_ERR);
            EXPECT_EQ(copied, LB_ERR);
            continue;
        }
        EXPECT_EQ(length, static_cast<LRESULT>(shown[i].size()));
        EXPECT_EQ(copied, length);
        EXPECT_EQ(std::string(ansi), shown[i]);
        EXPECT_EQ(wideCopied, length);
        char back[MAX_PATH] = {};
        WideCharToMultiByte(CP_ACP, 0, wide, -1, back, sizeof back, nullptr, nullptr);
        EXPECT_EQ(std::string(back), shown[i]);
    }

    struct Search {
        UINT message;
        int start;
        const char* text;
        LRESULT found;
    };
    // clang-format off
    const Search searches[] = {
        {LB_FINDSTRING, -1, "be", 1},           // the first that begins so, without regard to case
        {LB_FINDSTRING, 1, "BE", 2},            // after the start
        {LB_FINDSTRING, 2, "be", 1},            // past the end it goes on from the top
        {LB_FINDSTRING, -1, "alfa.txt e", LB_ERR},  // longer than every name
        {LB_FINDSTRING, -1, "x", LB_ERR},
        {LB_FINDSTRING, -1, "\xC8", 3},         // the accented letter in upper case
        {LB_FINDSTRINGEXACT, -1, "BETA.TXT", 1},
        {LB_FINDSTRINGEXACT, -1, "beta", LB_ERR},  // a beginning is not the whole name
        {LB_FINDSTRINGEXACT, 4, "gamma.txt", 4},   // the start itself comes last
        {LB_FINDSTRINGEXACT, 99, "alfa.txt", 0},   // a start past the end searches from the top
    };
    // clang-format on
    for (const Search& search : searches) {
        SCOPED_TRACE(std::string(search.text) + " from " + std::to_string(search.start));
        EXPECT_EQ(SendMessageA(list, search.message, static_cast<WPARAM>(search.start),
                               reinterpret_cast<LPARAM>(search.text)),
                  search.found);
    }

    EXPECT_EQ(SendMessageA(list, LB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>("GAM")), 4);
    EXPECT_EQ(list_->ItemIndex(), 4);
    EXPECT_EQ(SendMessageA(list, LB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>("zz")), LB_ERR);
    EXPECT_EQ(list_->ItemIndex(), 4);
    EXPECT_TRUE(clicks_.empty());  // selecting by message is not the user's selection
}

// Where `pixels` holds ink: true for each pixel other than `background`, row by row.
std::vector<bool> InkOf(const Pixels& pixels, COLORREF background)
{
    std::vector<bool> ink;
    for (COLORREF colour : pixels.colours)
        ink.push_back(colour != background);
    return ink;
}

// The shape of `text` as a standard static control of the system shows it in the list's font, `left`
// pixels from the left edge: the letters the user must see in the item.
std::vector<bool> LettersAsTheSystemShowsThem(HWND list, const std::string& text, int left, int width, int height)
{
    HWND label = CreateWindowExA(0, "STATIC", text.c_str(), WS_CHILD | SS_LEFT | SS_NOPREFIX, 0, 0, width, height,
                                 GetParent(list), nullptr, GetModuleHandleA(nullptr), nullptr);
    SendMessageA(label, WM_SETFONT, SendMessageA(list, WM_GETFONT, 0, 0), FALSE);
    const Pixels shown = DrawnPixels(
        width, height, [&](HDC dc) { SendMessageA(label, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT); });
    DestroyWindow(label);
    // The static's own background is the colour of its last pixel, where no short name reaches.
    const std::vector<bool> ink = InkOf(shown, shown.At(width - 1, height - 1));
    std::vector<bool> moved(ink.size(), false);
    for (int y = 0; y < height; ++y)
        for (int x = left; x < width; ++x)
            moved[static_cast<size_t>(y * width + x)] = ink[static_cast<size_t>(y * width + x - left)];
    return moved;
}

// How many pixels of `drawn` are neither `background` nor `text`.
int OtherColours(const Pixels& drawn, COLORREF background, COLORREF text)
{
    return static_cast<int>(std::count_if(drawn.colours.begin(), drawn.colours.end(),
                                          [&](COLORREF c) { return c != background && c != text; }));
}

TEST_F(FileList, DrawsEachNameTwoPixelsFromTheLeftEdge)
{
    for (const char* name : {"gamma.txt", "Beta.txt", "alfa.txt"})
        folder_.AddFile(name);
    Open();
    const char* shown[] = {"alfa.txt", "Beta.txt", "gamma.txt"};
    constexpr int kWidth = 120;
    constexpr int kHeight = TFileListBox::kItemHeight;
    const COLORREF window = GetSysColor(COLOR_WINDOW), windowText = GetSysColor(COLOR_WINDOWTEXT);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(shown[i]);
        auto drawn = owner_drawn::DrawItem(list_->Handle(), ODT_LISTBOX, i, kWidth, kHeight);
        // The item's own name, in the list's font, in the window's text colour on the window colour.
        EXPECT_EQ(InkOf(drawn, window), LettersAsTheSystemShowsThem(list_->Handle(), shown[i], 2, kWidth, kHeight));
        EXPECT_EQ(OtherColours(drawn, window, windowText), 0);
        EXPECT_GE(owner_drawn::FirstInkColumn(drawn, 0, window), 2);
    }
    // Selected: the same letters in the highlight colours.
    const COLORREF highlight = GetSysColor(COLOR_HIGHLIGHT);
    auto selected = owner_drawn::DrawItem(list_->Handle(), ODT_LISTBOX, 1, kWidth, kHeight, ODS_SELECTED);
    EXPECT_EQ(InkOf(selected, highlight), LettersAsTheSystemShowsThem(list_->Handle(), "Beta.txt", 2, kWidth, kHeight));
    EXPECT_EQ(OtherColours(selected, highlight, GetSysColor(COLOR_HIGHLIGHTTEXT)), 0);
    // Past the last name only the background is drawn.
    auto beyond = owner_drawn::DrawItem(list_->Handle(), ODT_LISTBOX, 3, kWidth, kHeight);
    EXPECT_EQ(beyond.colours, std::vector<COLORREF>(static_cast<size_t>(kWidth * kHeight), window));
}

TEST_F(FileList, LeavingAFolderOfManyFilesCostsNothingPerItem)
{
    TempFolder many;
    for (int i = 0; i < 1000; ++i)
        many.AddFile("f" + std::to_string(i));
    folder_.AddFile("solo.txt");
    Open();
    list_->SetDirectory(testing_support::Wide(many.Path()));
    ASSERT_EQ(list_->Count(), 1000);
    list_->SetItemIndex(500);

    SentMessageCounter counter(WM_DELETEITEM);
    list_->SetDirectory(testing_support::Wide(folder_.Path()));
    EXPECT_EQ(counter.Seen(), 0);  // a list box holding its items reports each one it drops
    EXPECT_EQ(Items(), std::vector<std::string>{"solo.txt"});
    EXPECT_EQ(list_->ItemIndex(), -1);
    EXPECT_EQ(SendMessageA(list_->Handle(), LB_GETTOPINDEX, 0, 0), 0);
}

TEST_F(FileList, StaysACountedListWhenItsStyleIsReadAgain)
{
    // The list is made counted and marked as holding strings afterwards, so that other programs can
    // read its texts. That holds only while the list box keeps what it read of its style at creation:
    // every way its style is looked at again must leave it counted, with every text answered.
    TempFolder many;
    for (int i = 0; i < 1000; ++i)
        many.AddFile("f" + std::to_string(1000 + i));
    folder_.AddFile("solo.txt");
    Open();
    HWND list = list_->Handle();
    const LONG style = GetWindowLongA(list, GWL_STYLE);
    ASSERT_EQ(style & (LBS_NODATA | LBS_HASSTRINGS | LBS_OWNERDRAWFIXED),
              LBS_NODATA | LBS_HASSTRINGS | LBS_OWNERDRAWFIXED);

    struct Reading {
        const char* how;
        std::function<void()> read;
    };
    // clang-format off
    const Reading readings[] = {
        {"its style set again", [&] { SetWindowLongA(list, GWL_STYLE, style); }},
        {"a frame change", [&] {
             SetWindowPos(list, nullptr, 0, 0, 0, 0,
                          SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
         }},
        {"a style change announced", [&] {
             STYLESTRUCT change{static_cast<DWORD>(style), static_cast<DWORD>(style)};
             SendMessageA(list, WM_STYLECHANGING, GWL_STYLE, reinterpret_cast<LPARAM>(&change));
             SendMessageA(list, WM_STYLECHANGED, GWL_STYLE, reinterpret_cast<LPARAM>(&change));
         }},
    };
    // clang-format on
    for (const Reading& reading : readings) {
        SCOPED_TRACE(reading.how);
        list_->SetDirectory(testing_support::Wide(many.Path()));
        reading.read();
        PumpMessages();
        ASSERT_EQ(list_->Count(), 1000);
        wchar_t wide[MAX_PATH] = {};
        EXPECT_EQ(SendMessageW(list, LB_GETTEXT, 500, reinterpret_cast<LPARAM>(wide)), 5);
        EXPECT_EQ(std::wstring(wide), L"f1500");
        ClickItem(3);
        EXPECT_EQ(testing_support::Narrow(list_->FileName()), many / "f1003");

        SentMessageCounter counter(WM_DELETEITEM);
        list_->SetDirectory(testing_support::Wide(folder_.Path()));
        EXPECT_EQ(counter.Seen(), 0) << "the list box took to holding items itself";
        EXPECT_EQ(Items(), std::vector<std::string>{"solo.txt"});
    }
}

// Where each name, read in the folder's own order, lands in a list kept sorted by the platform's
// comparison: the slow way, one insertion at a time, after the names that compare equal.
bool ReferenceSaysHourglass(const std::string& folder)
{
    std::vector<std::string> sorted;
    WIN32_FIND_DATAA entry;
    HANDLE find = FindFirstFileA((folder + "\\*.*").c_str(), &entry);
    bool landed = false;
    do {
        if (entry.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM))
            continue;
        auto at = std::upper_bound(
            sorted.begin(), sorted.end(), std::string(entry.cFileName), [](const std::string& a, const std::string& b) {
                return CompareStringA(LOCALE_USER_DEFAULT, NORM_IGNORECASE, a.c_str(), -1, b.c_str(), -1) ==
                       CSTR_LESS_THAN;
            });
        landed = landed || at - sorted.begin() == 100;
        sorted.insert(at, entry.cFileName);
    } while (FindNextFileA(find, &entry));
    FindClose(find);
    return landed;
}

class Hourglass : public FileList, public ::testing::WithParamInterface<int> {
protected:
    std::vector<HCURSOR> changes_;  // each override put on the pointer, in order
    TScreen screen_{[this](HCURSOR cursor) { changes_.push_back(cursor); }};
};

TEST_P(Hourglass, ShowsExactlyWhenANameLandsAtPosition100)
{
    // Names in several orders of their own, so that the folder's reading order mixes them.
    for (int i = 0; i < GetParam(); ++i)
        folder_.AddFile((i % 3 ? "n" : "M") + std::to_string((i * 7919) % 1000));
    OpenOwnList(screen_);

    bool expected = ReferenceSaysHourglass(folder_.Path());
    if (expected) {
        ASSERT_EQ(changes_.size(), 2u);
        EXPECT_EQ(changes_[0], LoadCursorA(nullptr, IDC_WAIT));
        EXPECT_EQ(changes_[1], nullptr);  // the pointer from before comes back
    } else {
        EXPECT_TRUE(changes_.empty());
    }
    EXPECT_EQ(screen_.Cursor(), nullptr);
    EXPECT_EQ(list_->Count(), GetParam());
}

INSTANTIATE_TEST_SUITE_P(FolderSizes, Hourglass, ::testing::Values(100, 101, 102, 150, 400));

}  // namespace
