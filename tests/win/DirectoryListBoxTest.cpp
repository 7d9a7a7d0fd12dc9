// The folder list: its items for a folder (the rules on their own, then the real list on folders made
// for the test), how it draws them, which user actions open an item, and how the file list follows.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "DialogWatcher.h"
#include "Fixtures.h"
#include "ListItems.h"
#include "MainWindow.h"
#include "OwnerDrawnItems.h"
#include "lists/DirectoryListBox.h"
#include "lists/FileListBox.h"
#include "lists/FolderEntries.h"
#include "lists/FolderItems.h"
#include "platform/Paths.h"

// Checks the folder list at two levels: pure functions compared with tables of expected items,
// then the real control in the main window over a temporary tree on disk. The window tests share a
// fixture that builds the tree first and opens the window on Alfa\Beta afterwards, so the lists
// read a finished folder. Input goes to the list as window messages, and the results are read back
// from the list, the file list and the process's current directory, which have to agree. The
// opening tests cross a table of user actions with a table of items. GoogleTest finds this printer
// by the item's type and uses it to show items in failure messages.
static void PrintTo(const FolderItem& item, std::ostream* out)
{
    // Indexed by the enumerator's numeric value, so the names have to stand in the order of
    // FolderPicture: 0 Open, 1 Current, 2 Closed. A further enumerator needs a name here too, or
    // the lookup runs past the array.
    const char* pictures[] = {"Open", "Current", "Closed"};
    *out << "{\"" << testing_support::Narrow(item.name) << "\", \"" << testing_support::Narrow(item.path) << "\", "
         << pictures[static_cast<int>(item.picture)] << ", " << item.indent << "}";
}

namespace {

using testing_support::CurrentDirectory;
using testing_support::IndexOfItem;
using testing_support::ListBoxTexts;
using testing_support::ListItems;
using testing_support::MainWindowTest;
using testing_support::TempFolder;

// ---- The rules ----

struct ItemsCase {
    // Becomes part of the test's name, so it may hold letters, digits and underscores and must
    // differ from the other cases' names.
    const char* name;
    std::wstring folder;
    // Given in the order the items are expected in: the rules are handed sorted names and do not
    // sort them here.
    std::vector<Subfolder> subfolders;
    // Changes the shown name and leaves the path alone: "D:\Lavoro" is shown as "lavoro" and still
    // opens "D:\Lavoro".
    bool lowerCase;
    std::vector<FolderItem> items;
};

constexpr FolderPicture kOpen = FolderPicture::Open;
constexpr FolderPicture kCurrent = FolderPicture::Current;
constexpr FolderPicture kClosed = FolderPicture::Closed;

// An item as the rules make it: drawn and read as `text`, opening `path`.
FolderItem Item(const char* text, const char* path, FolderPicture picture, int indent)
{
    return {testing_support::Wide(text), testing_support::Wide(path), picture, indent};
}

// clang-format off
const ItemsCase kItemsCases[] = {
    {"BelowARoot", L"C:\\A\\B", {{L"x"}, {L"Y"}}, false,
     {Item("C:\\", "C:\\", kOpen, 2),
      Item("A", "C:\\A", kOpen, 6),
      Item("B", "C:\\A\\B", kCurrent, 10),
      Item("x", "C:\\A\\B\\x", kClosed, 14),
      Item("Y", "C:\\A\\B\\Y", kClosed, 14)}},
    {"AtARoot", L"C:\\", {{L"Dati"}, {L"Foto"}}, false,
     {Item("C:\\", "C:\\", kCurrent, 2), Item("Dati", "C:\\Dati", kClosed, 10), Item("Foto", "C:\\Foto", kClosed, 10)}},
    {"WithoutSubfolders", L"C:\\Solo", {}, false, {Item("C:\\", "C:\\", kOpen, 2), Item("Solo", "C:\\Solo", kCurrent, 6)}},
    {"LowerCaseShowsButOpensInItsOwnCase", L"D:\\Lavoro\\Foto", {{L"Estate"}}, true,
     {Item("d:\\", "D:\\", kOpen, 2),
      Item("lavoro", "D:\\Lavoro", kOpen, 6),
      Item("foto", "D:\\Lavoro\\Foto", kCurrent, 10),
      Item("estate", "D:\\Lavoro\\Foto\\Estate", kClosed, 14)}},
    {"NetworkPath", L"\\\\server\\share\\Doc", {{L"a"}}, false,
     {Item("\\\\server\\share\\", "\\\\server\\share\\", kOpen, 2),
      Item("Doc", "\\\\server\\share\\Doc", kCurrent, 6),
      Item("a", "\\\\server\\share\\Doc\\a", kClosed, 22)}},
    {"NetworkShareRoot", L"\\\\server\\share\\", {{L"a"}}, false,
     {Item("\\\\server\\share\\", "\\\\server\\share\\", kCurrent, 2), Item("a", "\\\\server\\share\\a", kClosed, 22)}},
};
// clang-format on

class FolderItems : public ::testing::TestWithParam<ItemsCase> {};

TEST_P(FolderItems, FollowThePathThenTheSubfolders)
{
    const ItemsCase& c = GetParam();
    EXPECT_EQ(BuildFolderItems(c.folder, c.subfolders, c.lowerCase), c.items);
}

INSTANTIATE_TEST_SUITE_P(Folders, FolderItems, ::testing::ValuesIn(kItemsCases),
                         [](const ::testing::TestParamInfo<ItemsCase>& c) { return std::string(c.param.name); });

// Both flags have to be absent for lower case. Flags that could not be read count as a reason to
// leave names as they are, which is different from flags read as 0.
TEST(FolderItemCase, LowerCaseOnlyWhereTheVolumeNeitherPreservesCaseNorIsCaseSensitive)
{
    struct Row {
        // No value stands for a volume whose flags could not be read.
        std::optional<DWORD> flags;
        bool lowerCase;
    };
    const Row rows[] = {
        {0, true},
        {FS_CASE_IS_PRESERVED, false},
        {FS_CASE_SENSITIVE, false},
        {FS_CASE_IS_PRESERVED | FS_UNICODE_STORED_ON_DISK, false},  // what Wine's drives report
        {FS_UNICODE_STORED_ON_DISK, true},
        {std::nullopt, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.flags ? std::to_string(*row.flags) : "unreadable");
        EXPECT_EQ(ShowsLowerCase(row.flags), row.lowerCase);
    }
}

// Names that differ just in case compare equal, so the sort has to be stable: Alfa, alfa and ALFA
// come out in the order they went in. An unstable sort could pass by luck with fewer equal names.
TEST(FolderNameOrder, IgnoresCaseFollowsTheLocaleAndKeepsEqualNamesInTheirOrder)
{
    // A code point order would put "\u00C8rba" after "Zeta".
    std::vector<Subfolder> subfolders;
    bool reachable = false;
    // The flag is flipped before it is stored, so the names get true, false, true and so on: beta
    // true, Zeta false. After the sort these two stand at 3 and 6 and must still carry those
    // values.
    for (const wchar_t* name : {L"beta", L"Zeta", L"Alfa", L"\u00C8rba", L"alfa", L"delta", L"ALFA"})
        subfolders.push_back({name, reachable = !reachable});
    SortFolderNames(subfolders);
    std::vector<std::wstring> names;
    for (const Subfolder& subfolder : subfolders)
        names.push_back(subfolder.name);
    EXPECT_EQ(names, (std::vector<std::wstring>{L"Alfa", L"alfa", L"ALFA", L"beta", L"delta", L"\u00C8rba", L"Zeta"}));
    // Each name keeps whether it is reached.
    EXPECT_EQ(subfolders[3], (Subfolder{L"beta", true}));
    EXPECT_EQ(subfolders[6], (Subfolder{L"Zeta", false}));
}

// ---- The real list in the main window ----

// The fixture's tree: Alfa\Beta is the folder the window opens in.
class FolderList : public MainWindowTest {
protected:
    // The window is opened last because the lists read the folder at that moment; what a test adds
    // later does not show until a folder is read again.
    void SetUp() override
    {
        alfa_ = tree_.AddFolder("Alfa");
        beta_ = tree_.AddFolder("Alfa\\Beta");
        tree_.AddFile("Alfa\\sopra.txt");
        tree_.AddFile("Alfa\\Beta\\leggimi.txt");
        // Made in an order other than the one expected in the list, which is Delta, epsilon,
        // gamma.
        for (const char* name : {"gamma", "Delta", "epsilon"})
            tree_.AddFolder(std::string("Alfa\\Beta\\") + name);
        tree_.AddFile("Alfa\\Beta\\gamma\\dentro.txt");
        tree_.AddFile("Alfa\\Beta\\zeta");  // a file, not a folder
        // These two must stay out of the list, and their paths are kept so a test can confirm that
        // the attributes really were set.
        hidden_ = tree_.AddFolder("Alfa\\Beta\\Nascosta", FILE_ATTRIBUTE_HIDDEN);
        system_ = tree_.AddFolder("Alfa\\Beta\\Sistema", FILE_ATTRIBUTE_SYSTEM);
        OpenWindow(beta_);
    }

    TDirectoryListBox& List() { return *form_->DirectoryListBox1; }
    TFileListBox& Files() { return *form_->FileListBox1; }

    std::vector<std::string> Texts() { return ListItems(List()); }
    std::vector<std::string> FileNames() { return ListItems(Files()); }
    // The index of the row with this text, or -1 where the list has none.
    int IndexOf(const std::string& text) { return IndexOfItem(List(), text); }

    // The items the fixture's folders call for, by their own names: the root and the folders of the path.
    std::vector<std::string> PathTexts(const std::string& folder)
    {
        // Takes a drive path, whose root is its first three characters. "C:\T\Alfa" gives "C:\",
        // then "T" from 3 to 4, then "Alfa" from 5 to the end; the start then passes the size and
        // the loop ends. For "C:\" the loop does not run and the root is the one part.
        std::vector<std::string> parts = {folder.substr(0, 3)};
        for (std::size_t start = 3; start < folder.size();) {
            std::size_t end = folder.find('\\', start);
            if (end == std::string::npos)
                end = folder.size();
            parts.push_back(folder.substr(start, end - start));
            start = end + 1;
        }
        return parts;
    }

    HWND ListWindow() { return List().Handle(); }
    // SendMessage returns after the window procedure has handled the message, so a test can check
    // the outcome on the next line without pumping messages.
    void Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0)
    {
        SendMessageA(ListWindow(), message, wParam, lParam);
    }
    // A key pressed while the list has the focus, through the application's loop as a real key goes.
    void KeyThroughTheWindow(WPARAM key)
    {
        SetFocus(ListWindow());
        // Handed straight to the application instead of being posted, so the key is handled before
        // this returns and whatever the application does with keys ahead of the list is exercised
        // too.
        MSG message{ListWindow(), WM_KEYDOWN, key, 0, 0, {}};
        application_->ProcessMessage(message);
    }
    // The middle of the row in the list's client coordinates, packed as a mouse message carries
    // it. The row is scrolled into view first, since a row outside the visible part has a
    // rectangle that a click could not reach.
    LPARAM PointOfItem(int index)
    {
        Send(LB_SETTOPINDEX, static_cast<WPARAM>(index));
        RECT rect{};
        Send(LB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&rect));
        return MAKELPARAM((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
    }
    void Click(int index)
    {
        LPARAM point = PointOfItem(index);
        Send(WM_LBUTTONDOWN, MK_LBUTTON, point);
        Send(WM_LBUTTONUP, 0, point);
    }
    // Windows reports the second press of a double click as WM_LBUTTONDBLCLK, in place of a second
    // WM_LBUTTONDOWN, so the sequence is down, up, double click, up.
    void DoubleClick(int index)
    {
        LPARAM point = PointOfItem(index);
        Send(WM_LBUTTONDOWN, MK_LBUTTON, point);
        Send(WM_LBUTTONUP, 0, point);
        Send(WM_LBUTTONDBLCLK, MK_LBUTTON, point);
        Send(WM_LBUTTONUP, 0, point);
    }
    // LB_SETCURSEL moves the selection without notifying the parent, as a click would; -1 clears
    // it.
    void Select(int index) { Send(LB_SETCURSEL, static_cast<WPARAM>(index)); }

    // The list, the file list and the process all on `folder`, its item selected.
    void ExpectAllOn(const std::string& folder)
    {
        EXPECT_EQ(List().Directory(), testing_support::Wide(folder));
        EXPECT_EQ(Files().Directory(), testing_support::Wide(folder));
        EXPECT_EQ(CurrentDirectory(), folder);
        // Stops here when nothing is selected: -1 cast to size_t would index far outside the
        // items. The assertion leaves this helper, and the calling test goes on.
        ASSERT_GE(List().ItemIndex(), 0);
        const FolderItem& selected = List().Items()[static_cast<size_t>(List().ItemIndex())];
        EXPECT_EQ(selected.picture, FolderPicture::Current);
        EXPECT_EQ(selected.path, testing_support::Wide(folder));
    }

    // A fresh tree for each test, so tests may add and remove folders freely.
    TempFolder tree_;
    std::string alfa_, beta_, hidden_, system_;
};

TEST_F(FolderList, ShowsThePathTheFolderAndItsVisibleSubfoldersInOrder)
{
    // Without the attributes the two folders would be ordinary ones, and their absence from the
    // list would prove nothing about hidden and system folders.
    ASSERT_TRUE(GetFileAttributesA(hidden_.c_str()) & FILE_ATTRIBUTE_HIDDEN);
    ASSERT_TRUE(GetFileAttributesA(system_.c_str()) & FILE_ATTRIBUTE_SYSTEM);

    std::vector<std::string> expected = PathTexts(beta_);
    // The opened folder is the last part of its path; items before it are its ancestors and items
    // after it are its subfolders.
    const std::size_t current = expected.size() - 1;
    for (const char* name : {"Delta", "epsilon", "gamma"})
        expected.push_back(name);
    EXPECT_EQ(Texts(), expected);
    EXPECT_EQ(List().ItemIndex(), static_cast<int>(current));
    ExpectAllOn(beta_);

    // Pictures and indents: the path steps in by 4 pixels an item, the subfolders one step further
    // than the folder's backslashes.
    const auto& items = List().Items();
    ASSERT_EQ(items.size(), expected.size());
    // For a folder such as C:\T\Alfa\Beta there are three: Beta, at index 3, stands at 14 and its
    // subfolders at 4 * 4 + 2 = 18.
    const int backslashes = static_cast<int>(std::count(beta_.begin(), beta_.end(), '\\'));
    for (std::size_t i = 0; i < items.size(); ++i) {
        SCOPED_TRACE(testing_support::Narrow(items[i].name));
        EXPECT_EQ(testing_support::Narrow(items[i].name), expected[i]);
        if (i < current) {
            EXPECT_EQ(items[i].picture, FolderPicture::Open);
            EXPECT_EQ(items[i].indent, 4 * static_cast<int>(i) + 2);
        } else if (i == current) {
            EXPECT_EQ(items[i].picture, FolderPicture::Current);
            EXPECT_EQ(items[i].indent, 4 * static_cast<int>(i) + 2);
        } else {
            EXPECT_EQ(items[i].picture, FolderPicture::Closed);
            EXPECT_EQ(items[i].indent, 4 * (backslashes + 1) + 2);
            EXPECT_EQ(items[i].path, testing_support::Wide(beta_ + "\\" + testing_support::Narrow(items[i].name)));
        }
    }
    // An ancestor's item opens the path up to that ancestor, not the folder the list is on.
    EXPECT_EQ(items[current - 1].path, testing_support::Wide(alfa_));
    EXPECT_EQ(items[0].path, testing_support::Wide(beta_.substr(0, 3)));
}

// An owner-drawn list box keeps its texts for LB_GETTEXT only when it has LBS_HASSTRINGS. LBS_SORT
// has to be off: sorting would mix the path with the subfolders and break the match between row
// numbers and positions in Items().
TEST_F(FolderList, KeepsItsTextsWhereScreenReadersReadThem)
{
    LONG style = GetWindowLongA(ListWindow(), GWL_STYLE);
    EXPECT_TRUE(style & LBS_OWNERDRAWFIXED);
    EXPECT_TRUE(style & LBS_HASSTRINGS);
    EXPECT_FALSE(style & LBS_SORT);
    EXPECT_EQ(SendMessageA(ListWindow(), LB_GETITEMHEIGHT, 0, 0), 16);
    const std::vector<std::string> read = ListBoxTexts(ListWindow());
    ASSERT_EQ(read.size(), List().Items().size());
    for (std::size_t i = 0; i < read.size(); ++i)
        EXPECT_EQ(read[i], testing_support::Narrow(List().Items()[i].name));
}

TEST_F(FolderList, DrawsEachPictureAtItsIndentAndTheTextFourPixelsAfterIt)
{
    const owner_drawn::Pixels open = owner_drawn::LoadPicture("OPENFOLDER");
    const owner_drawn::Pixels current = owner_drawn::LoadPicture("CURRENTFOLDER");
    const owner_drawn::Pixels closed = owner_drawn::LoadPicture("CLOSEDFOLDER");
    ASSERT_EQ(open.width, 16);
    ASSERT_EQ(open.height, 16);
    const COLORREF window = GetSysColor(COLOR_WINDOW);
    const auto& items = List().Items();
    for (std::size_t i = 0; i < items.size(); ++i) {
        SCOPED_TRACE(testing_support::Narrow(items[i].name));
        const owner_drawn::Pixels& picture = items[i].picture == FolderPicture::Open      ? open
                                             : items[i].picture == FolderPicture::Current ? current
                                                                                          : closed;
        // Wide enough for the deepest indent and a few letters.
        auto drawn = owner_drawn::DrawItem(ListWindow(), ODT_LISTBOX, static_cast<int>(i), 200, 16);
        EXPECT_EQ(owner_drawn::PictureMismatches(drawn, picture, items[i].indent, 0, window), 0);
        // An item at indent 14 has its picture in columns 14 to 29 and its text starting at 34.
        const int textStart = items[i].indent + 16 + 4;
        // The search starts past the picture, so its pixels are not taken for text. Ink may begin
        // up to two pixels after the text's origin, because a letter can have blank space on its
        // left.
        EXPECT_GE(owner_drawn::FirstInkColumn(drawn, items[i].indent + 16, window), textStart);
        EXPECT_LE(owner_drawn::FirstInkColumn(drawn, items[i].indent + 16, window), textStart + 2);
    }
    // Selected: the picture stands on the highlight.
    const int selected = List().ItemIndex();
    // Drawn with the selected state, the same picture has to be matched against the highlight
    // colour instead of the window's.
    auto drawn = owner_drawn::DrawItem(ListWindow(), ODT_LISTBOX, selected, 200, 16, ODS_SELECTED);
    EXPECT_EQ(owner_drawn::PictureMismatches(drawn, current, items[static_cast<size_t>(selected)].indent, 0,
                                             GetSysColor(COLOR_HIGHLIGHT)),
              0);
}

TEST_F(FolderList, AtADriveRootTheRootIsTheCurrentFolderAndTheSubfoldersStandAtTen)
{
    // SetUp has already opened a window on Beta; that application is ended before another is
    // opened at the root.
    application_.reset();
    OpenWindow("C:\\");
    const auto& items = List().Items();
    ASSERT_GE(items.size(), 2u);  // the prefix's drive has its users and windows folders
    EXPECT_EQ(items[0], Item("C:\\", "C:\\", FolderPicture::Current, 2));
    EXPECT_EQ(List().ItemIndex(), 0);
    for (std::size_t i = 1; i < items.size(); ++i) {
        EXPECT_EQ(items[i].picture, FolderPicture::Closed);
        EXPECT_EQ(items[i].indent, 10);
        EXPECT_EQ(items[i].path, testing_support::Wide("C:\\" + testing_support::Narrow(items[i].name)));
    }
    // Every visible folder the root has, its first entry too: a root has no "." to lose.
    std::vector<std::wstring> expected;
    for (const WIN32_FIND_DATAW& entry : testing_support::EntriesIn(L"C:\\"))
        if ((entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) &&
            !(entry.dwFileAttributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM)))
            expected.push_back(entry.cFileName);
    std::vector<std::wstring> shown;
    // Skips the root's own item and takes names from the paths, less the three characters of
    // "C:\": a path keeps the folder's own case even where the shown name is in lower case.
    for (std::size_t i = 1; i < items.size(); ++i)
        shown.push_back(items[i].path.substr(3));
    // Both sides are sorted the same plain way, so this compares which folders are shown and
    // leaves their order to other tests.
    std::sort(expected.begin(), expected.end());
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(shown, expected);
    EXPECT_NE(std::find(shown.begin(), shown.end(), L"Program Files"), shown.end());
    auto drawn = owner_drawn::DrawItem(ListWindow(), ODT_LISTBOX, 1, 200, 16);
    EXPECT_EQ(owner_drawn::PictureMismatches(drawn, owner_drawn::LoadPicture("CLOSEDFOLDER"), 10, 0,
                                             GetSysColor(COLOR_WINDOW)),
              0);
    ExpectAllOn("C:\\");
}

// ---- Opening ----

struct Way {
    const char* name;
    // Gets the fixture and the row to act on. The class is named here ahead of its definition,
    // which needs this type for its parameter.
    std::function<void(class FolderListOpening&, int index)> act;
    // Whether the action must open the item; if not, it may move the selection and nothing else.
    bool opens;
};

// The text and folder are functions because the tables are built before any fixture exists, and
// the temporary tree's paths are known only once SetUp has run.
struct Target {
    const char* name;
    // The item's text and the folder it opens, from the fixture.
    std::function<std::string(FolderListOpening&)> text;
    std::function<std::string(FolderListOpening&)> folder;
    const char* fileShown;  // a file the file list shows there; nullptr: not checked
};

// Gives GoogleTest a readable parameter; without a printer it would show the raw bytes of the
// struct.
void PrintTo(const Way& way, std::ostream* out)
{
    *out << way.name;
}
void PrintTo(const Target& target, std::ostream* out)
{
    *out << target.name;
}

// The actions in the tables are plain lambdas outside the class, so the protected helpers they
// call are made public here.
class FolderListOpening : public FolderList, public ::testing::WithParamInterface<std::tuple<Way, Target>> {
public:
    using FolderList::Click;
    using FolderList::DoubleClick;
    using FolderList::KeyThroughTheWindow;
    using FolderList::Select;
    using FolderList::Send;
    std::string Root() { return beta_.substr(0, 3); }
    std::string Alfa() { return alfa_; }
    std::string Gamma() { return beta_ + "\\gamma"; }
};

const Way kWays[] = {
    {"DoubleClick", [](FolderListOpening& t, int index) { t.DoubleClick(index); }, true},
    {"EnterThroughTheWindow",
     [](FolderListOpening& t, int index) {
         t.Select(index);
         t.KeyThroughTheWindow(VK_RETURN);
     },
     true},
    {"EnterSentToTheList",
     [](FolderListOpening& t, int index) {
         t.Select(index);
         // Goes directly to the list's window procedure, past the application's loop, so the list
         // itself has to answer Enter.
         t.Send(WM_KEYDOWN, VK_RETURN);
     },
     true},
    {"SingleClick", [](FolderListOpening& t, int index) { t.Click(index); }, false},
    {"ArrowKey",
     [](FolderListOpening& t, int index) {
         // Onto the item from its neighbour.
         t.Select(index > 0 ? index - 1 : index + 1);
         // The first row has no row above it, so it is reached from the second with the up arrow;
         // other rows are reached from the one above with the down arrow.
         t.KeyThroughTheWindow(index > 0 ? VK_DOWN : VK_UP);
     },
     false},
};

// One item below the current folder, one above it and the drive's root, none of them the folder
// already open. The root's files depend on the machine, so no file is looked for there.
const Target kTargets[] = {
    {"Subfolder", [](FolderListOpening&) { return std::string("gamma"); },
     [](FolderListOpening& t) { return t.Gamma(); }, "dentro.txt"},
    {"PathFolder", [](FolderListOpening&) { return std::string("Alfa"); },
     [](FolderListOpening& t) { return t.Alfa(); }, "sopra.txt"},
    {"Root", [](FolderListOpening& t) { return t.Root(); }, [](FolderListOpening& t) { return t.Root(); }, nullptr},
};

TEST_P(FolderListOpening, OpensOnlyByDoubleClickOrEnterAndTheFileListFollowsAtOnce)
{
    const auto& [way, target] = GetParam();
    const int index = IndexOf(target.text(*this));
    ASSERT_GE(index, 0);
    // Taken before the action, to show that an action that opens nothing leaves the rows as they
    // were.
    const std::vector<std::string> before = Texts();

    way.act(*this, index);
    // Checked before any further message is handled: everything happens within the user's action.
    if (way.opens) {
        ExpectAllOn(target.folder(*this));
        EXPECT_EQ(Texts().front(), Root());
        if (target.fileShown) {
            auto names = FileNames();
            EXPECT_NE(std::find(names.begin(), names.end(), target.fileShown), names.end());
        }
    } else {
        EXPECT_EQ(List().Directory(), testing_support::Wide(beta_));
        EXPECT_EQ(Files().Directory(), testing_support::Wide(beta_));
        EXPECT_EQ(CurrentDirectory(), beta_);
        // The click or arrow did reach the item: it is selected, though the folder stays the same.
        EXPECT_EQ(List().ItemIndex(), index);
        EXPECT_EQ(Texts(), before);
    }
}

// Five actions by three targets make fifteen tests, with names such as DoubleClick_Subfolder.
INSTANTIATE_TEST_SUITE_P(UserActions, FolderListOpening,
                         ::testing::Combine(::testing::ValuesIn(kWays), ::testing::ValuesIn(kTargets)),
                         [](const ::testing::TestParamInfo<std::tuple<Way, Target>>& p) {
                             return std::string(std::get<0>(p.param).name) + "_" + std::get<1>(p.param).name;
                         });

// Goes down by double click, back up by Enter on a path item, and up again by a call from code, so
// the file list is seen to follow each route within one window.
TEST_F(FolderList, OneFolderAfterAnotherTheFileListFollowsEachTime)
{
    DoubleClick(IndexOf("gamma"));
    ExpectAllOn(beta_ + "\\gamma");
    EXPECT_EQ(FileNames(), std::vector<std::string>{"dentro.txt"});
    Select(IndexOf("Beta"));
    Send(WM_KEYDOWN, VK_RETURN);
    ExpectAllOn(beta_);
    EXPECT_EQ(FileNames(), (std::vector<std::string>{"leggimi.txt", "zeta"}));
    List().SetDirectory(testing_support::Wide(alfa_));
    ExpectAllOn(alfa_);
    EXPECT_EQ(FileNames(), std::vector<std::string>{"sopra.txt"});
}

// Enter is tried both through the application's loop and straight at the list, since the two take
// different routes to the same handling.
TEST_F(FolderList, EnterWithNoItemSelectedDoesNothing)
{
    Select(-1);
    KeyThroughTheWindow(VK_RETURN);
    Send(WM_KEYDOWN, VK_RETURN);
    EXPECT_EQ(List().ItemIndex(), -1);  // not built again, which would select the folder's item
    EXPECT_EQ(List().Directory(), testing_support::Wide(beta_));
    EXPECT_EQ(Files().Directory(), testing_support::Wide(beta_));
}

TEST_F(FolderList, OpeningTheCurrentFolderChangesNothing)
{
    // Added after the lists were read, so their appearance would reveal a second reading of the
    // folder.
    tree_.AddFolder("Alfa\\Beta\\nuova");
    tree_.AddFile("Alfa\\Beta\\nuovo.txt");
    const std::vector<std::string> before = Texts();
    DoubleClick(IndexOf("Beta"));
    Send(WM_KEYDOWN, VK_RETURN);
    // Neither list read its folder again: the new folder and file do not show.
    EXPECT_EQ(Texts(), before);
    EXPECT_EQ(FileNames(), (std::vector<std::string>{"leggimi.txt", "zeta"}));
    ExpectAllOn(beta_);
}

// The directory call standing for a share gone while a folder is read: some entries, then a failure.
int entriesBeforeTheDrop = 0;
BOOL WINAPI DroppedMidway(HANDLE find, WIN32_FIND_DATAW* entry)
{
    // The count is tested and then lowered: from 5, five calls pass through to Windows and the
    // sixth fails, as do those after it, the count being below zero by then.
    if (entriesBeforeTheDrop-- > 0)
        return FindNextFileW(find, entry);
    // An ordinary end of a folder is ERROR_NO_MORE_FILES; another code is what tells a broken
    // reading from a finished one.
    SetLastError(ERROR_NETNAME_DELETED);
    return FALSE;
}

TEST_F(FolderList, AFolderWhoseReadingFailsMidwayIsNotShownShortButNamedInAnError)
{
    // Many more entries than the five let through, so the failure falls in the middle of the
    // folder and not after its end.
    for (int i = 0; i < 20; ++i)
        tree_.AddFile("Alfa\\Beta\\epsilon\\voce " + std::to_string(i) + ".txt");
    const int index = IndexOf("epsilon");
    ASSERT_GE(index, 0);
    // The replacement holds for the whole process, so the previous call is kept to be put back.
    const FolderEntries::FindNextCall previous = FolderEntries::ReplaceFindNext(DroppedMidway);
    entriesBeforeTheDrop = 5;
    // Set up before the folder is opened, because the error's dialog appears during that action.
    testing_support::DialogWatcher watcher(form_->Handle());
    Select(index);
    KeyThroughTheWindow(VK_RETURN);
    testing_support::PumpMessages();
    // Put back before the assertions: a failed ASSERT leaves the test at once and would hand the
    // failing call to the tests that follow.
    FolderEntries::ReplaceFindNext(previous);
    ASSERT_EQ(watcher.Count(), 1) << "a folder read short was shown as complete";
    EXPECT_EQ(watcher.Last().text, L"Cannot read folder " + testing_support::Wide(beta_ + "\\epsilon") + L".");
}

// The row outlives its folder: the list was read while epsilon existed and still offers it.
// Opening it falls back to Beta, and the list built again there no longer has epsilon.
TEST_F(FolderList, AFolderRemovedBeforeItIsOpenedLeavesEverythingOnTheCurrentFolder)
{
    const int index = IndexOf("epsilon");
    ASSERT_GE(index, 0);
    // RemoveDirectory needs an empty folder, which epsilon is in this fixture.
    ASSERT_TRUE(RemoveDirectoryA((beta_ + "\\epsilon").c_str()));
    Select(index);
    KeyThroughTheWindow(VK_RETURN);
    // Nothing reported (an error would have stopped in a message box); the list is built again on the same folder.
    ExpectAllOn(beta_);
    EXPECT_EQ(IndexOf("epsilon"), -1);
    EXPECT_NE(IndexOf("gamma"), -1);
    EXPECT_EQ(FileNames(), (std::vector<std::string>{"leggimi.txt", "zeta"}));
}

}  // namespace
