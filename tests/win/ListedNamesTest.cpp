// Every listed name reaches its own file: names the ANSI code page cannot spell (and whose best-fit
// form is another file's name), names that end in a dot or a space, device names, and names with
// characters Windows forbids, each selected on the real window. The name shown must be the file's own
// in its own letters, the size the file's own (each file has a size of its own), the type name and the
// icon those the shell gives for the file's contents under a plain name, and the saved icon that same
// icon. Folders of such names open from the folder list and list their files.
#include <windows.h>

#include <shellapi.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "ColouredFiles.h"
#include "FileSelection.h"
#include "ListItems.h"
#include "MainWindow.h"
#include "OwnerDrawnItems.h"
#include "Pixels.h"
#include "SaveAsDriver.h"
#include "icon/Icon.h"
#include "icon/IconWriter.h"
#include "lists/DirectoryListBox.h"
#include "lists/FileListBox.h"
#include "platform/Handles.h"
#include "platform/Paths.h"
#include "vcl/Image.h"
#include "vcl/Label.h"

using namespace testing_support;

namespace {

struct FileCase {
    std::wstring name;
    int size;               // of its own: the size label tells which file is shown
    bool reachable = true;  // false: no path names it, not even its own wide name
};

// Side by side in one folder, made through the wide forms.
const FileCase kFiles[] = {
    {L"plain.txt", 101},
    {L"\u03B1\u03B2\u03B3 greco.chm", 102},  // "αβγ greco": best fit "aß? greco"
    {L"\u65E5\u672C\u8A9E.msi", 103},        // "日本語": "???"
    {L"\U0001F600 emoji.txt", 104},
    {L"\u03B1bc.txt", 105},  // "αbc.txt" lists as "abc.txt", the name of the next one
    {L"abc.txt", 106},
    {L"twin", 107},
    {L"twin.", 108},  // the path rules drop the dot and the space: "twin"
    {L"twin ", 109},
    {L"twin.txt", 110},
    {L"twin.txt.", 111},
    {L"aux.log", 112},  // the path rules make these the devices aux, com1, con
    {L"com1.txt", 113},
    {L"con.msi", 114},
};

// Made on the host (tests/names/make-host-names.py): Windows forbids these characters in names, and
// no path names such a file, not even in the `\\?\` form (only its short name would, which the program
// does not use): each is listed by its own name and shown as a file that cannot be opened, never as
// another file.
const FileCase kHostFiles[] = {
    {L"a*b.txt", 201, false},  // as a path, a wildcard that matches the other two
    {L"a\"b.txt", 202, false},
    {L"a?b.txt", 203, false},
    {L"pipe|x", 204, false},
    // Its wide name holds a real backslash: as a path, any path, the file x of the folder bs (206 bytes).
    {L"bs\\x", 205, false},
};

// What the shell says of a file with these contents under a plain name.
struct ShellFacts {
    std::wstring type;
    IconPicture icon;
    std::vector<std::uint8_t> iconFile;  // the icon as the Save button writes it
};

class ListedNames : public MainWindowTest {
protected:
    // The labels' texts as another program reads them, in their wide form.
    std::wstring Name() const { return WideWindowText(form_->lblDisplayName->Handle()); }
    std::wstring Type() const { return WideWindowText(form_->lblTypeName->Handle()); }
    std::string Size() const { return WindowText(form_->lblSize->Handle()); }
    TIcon& Capture() const { return form_->Image1->Picture().Icon(); }

    // The same contents as `file` under a plain name with the same extension, asked of the shell.
    ShellFacts PlainNamedFacts(const FileCase& file)
    {
        std::wstring extension;
        std::size_t dot = file.name.rfind(L'.');
        if (dot != std::wstring::npos && dot + 1 < file.name.size())
            extension = file.name.substr(dot);
        std::wstring name = L"riferimento" + std::to_wstring(file.size) + extension;
        references_.AddWideFile(name, std::string(static_cast<size_t>(file.size), 'x'));
        SHFILEINFOW info{};
        SHGetFileInfoW((references_ / name).c_str(), 0, &info, sizeof info, SHGFI_ICON | SHGFI_TYPENAME);
        UniqueIcon icon(info.hIcon);
        return {info.szTypeName, ReadIconPicture(icon.get()),
                icon ? WriteIconFile(icon.get()) : std::vector<std::uint8_t>()};
    }

    // Selects every item of the file list in turn. Each must show the file listed under its text,
    // with that file's own facts, and every reachable file must be shown by exactly one item.
    void ExpectEachItemShowsItsOwnFile(const std::vector<FileCase>& files)
    {
        std::map<int, int> timesShown;
        for (int index = 0; index < form_->FileListBox1->Count(); ++index) {
            const std::wstring text = form_->FileListBox1->Item(index);
            SCOPED_TRACE("item " + std::to_string(index) + ": " + Narrow(text, CP_UTF8));
            SelectFileAt(*form_, index);

            std::vector<const FileCase*> listedAs;
            for (const FileCase& file : files)
                if (file.name == text)
                    listedAs.push_back(&file);
            ASSERT_EQ(listedAs.size(), 1u) << "not the name of one file";

            if (!listedAs.front()->reachable) {
                // Shown as a file that cannot be opened: nothing of another file.
                EXPECT_EQ(Name(), L"");
                EXPECT_EQ(Type(), L"");
                EXPECT_EQ(Size(), "-1");
                EXPECT_FALSE(Capture().HasHandle());
                EXPECT_EQ(form_->FileListBox1->FileName(), L"");
                continue;
            }
            auto shown = std::find_if(listedAs.begin(), listedAs.end(),
                                      [&](const FileCase* file) { return std::to_string(file->size) == Size(); });
            if (shown == listedAs.end()) {
                ADD_FAILURE() << "shows the size " << Size() << ", not that of a file listed as this text";
                continue;
            }
            const FileCase& file = **shown;
            ++timesShown[file.size];

            ShellFacts expected = PlainNamedFacts(file);
            EXPECT_EQ(Name(), file.name) << "the name in its own letters";
            EXPECT_EQ(Type(), expected.type);
            ASSERT_TRUE(Capture().HasHandle());
            EXPECT_EQ(ReadIconPicture(Capture().Handle()), expected.icon) << "not the shell's icon of this file";

            std::string target = saved_ / ("icona" + std::to_string(file.size) + ".ico");
            EXPECT_EQ(SaveIconAs(*form_, testing_support::Wide(target)).ProgramTexts(), std::vector<std::wstring>())
                << "an error box";
            EXPECT_EQ(ReadFileBytes(target),
                      std::vector<unsigned char>(expected.iconFile.begin(), expected.iconFile.end()));
        }
        for (const FileCase& file : files)
            if (file.reachable) {
                EXPECT_EQ(timesShown[file.size], 1) << Narrow(file.name) << " (" << file.size << " bytes)";
            }
    }

    // The files of kFiles side by side, each of its own size, in the window.
    void ExpectEachOfTheFilesShowsItself()
    {
        for (const FileCase& file : kFiles)
            folder_.AddWideFile(file.name, std::string(static_cast<size_t>(file.size), 'z'));
        OpenWindow(folder_.Path());
        ASSERT_EQ(form_->FileListBox1->Count(), static_cast<int>(std::size(kFiles)));
        ExpectEachItemShowsItsOwnFile({std::begin(kFiles), std::end(kFiles)});
    }

    TempFolder folder_;
    TempFolder references_;
    TempFolder saved_;
};

TEST_F(ListedNames, EachFileShowsItsOwnSizeTypeAndIconAndSavesItsIcon)
{
    ExpectEachOfTheFilesShowsItself();
}

TEST_F(ListedNames, ColouredFilesNamedInOtherScriptsShowTheirOwnIcon)
{
    // An application with an icon of its own and that icon as a file, under names the code page may
    // not spell, reached by their own names: each must show the shell's type and its own many-coloured
    // picture, not the generic page.
    struct Coloured {
        std::wstring name;
        std::string (*add)(const TempFolder&, const std::string&);
    };
    const Coloured files[] = {
        {L"\u03B1\u03B2\u03B3 colori.exe", AddColouredProgram},
        {L"\u65E5\u672C\u8A9E.ico", AddColouredIconFile},
    };
    TempFolder plain;
    std::vector<std::wstring> types;
    for (const Coloured& file : files) {
        std::string extension = Narrow(file.name.substr(file.name.rfind(L'.')));
        std::string made = file.add(folder_, "fatto" + extension);
        ASSERT_TRUE(MoveFileW(testing_support::Wide(made).c_str(),
                              (testing_support::Wide(folder_.Path()) + L"\\" + file.name).c_str()));
        SHFILEINFOW info{};
        SHGetFileInfoW(testing_support::Wide(file.add(plain, "semplice" + extension)).c_str(), 0, &info, sizeof info,
                       SHGFI_TYPENAME);
        types.push_back(info.szTypeName);
    }
    const IconPicture coloured = ColouredPicture();
    ASSERT_GT(coloured.OpaqueColours(), 16u);

    OpenWindow(folder_.Path());
    ASSERT_EQ(form_->FileListBox1->Count(), 2);
    for (int index = 0; index < 2; ++index) {
        const std::wstring text = form_->FileListBox1->Item(index);
        SCOPED_TRACE(Narrow(text, CP_UTF8));
        SelectFileAt(*form_, index);
        const bool program = text.ends_with(L".exe");
        EXPECT_EQ(Type(), types[program ? 0 : 1]);
        ASSERT_TRUE(Capture().HasHandle());
        EXPECT_EQ(ReadIconPicture(Capture().Handle()), coloured) << "not the file's own picture";
    }
}

TEST_F(ListedNames, NamesWithCharactersWindowsForbidsShowTheirOwnFileOrNone)
{
    // Beside this test's exe, made by the host before the test runs.
    const std::string hostFolder = BesideThisTest("host-names");
    const DWORD attributes = GetFileAttributesA(hostFolder.c_str());
    ASSERT_TRUE(attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY))
        << "no folder made on the host: " << hostFolder;
    OpenWindow(hostFolder);
    ASSERT_EQ(form_->FileListBox1->Count(), static_cast<int>(std::size(kHostFiles)));
    ExpectEachItemShowsItsOwnFile({std::begin(kHostFiles), std::end(kHostFiles)});
}

TEST_F(ListedNames, TheFolderListTheFileListAndTheTypingSearchOrderAndMatchNamesAlike)
{
    // Accented, Greek, Cyrillic, mixed case and digits. No Latin name begins with "a": under a Western
    // code page the Greek and Cyrillic names have best fits that do ("\u03B1\u03B2\u03B3" is "a\xDF?"),
    // and would sort and match among the Latin names if their ANSI texts were compared.
    const std::wstring names[] = {L"Beta",
                                  L"b10",
                                  L"b9",
                                  L"erba",
                                  L"\u00C8rba",
                                  L"Zeta",
                                  L"zz",
                                  L"\u03B1\u03B2\u03B3",
                                  L"\u0391\u03BB\u03C6\u03B1",
                                  L"\u0430\u0437\u0431\u0443\u043A\u0430",
                                  L"\u0411\u0443\u043A\u0432\u0430"};
    std::map<std::string, std::wstring> fileOfSize;
    for (std::size_t i = 0; i < std::size(names); ++i) {
        folder_.AddWideFile(names[i] + L".txt", std::string(i + 1, 'x'));
        folder_.AddWideFolder(names[i]);
        fileOfSize[std::to_string(i + 1)] = names[i] + L".txt";
    }
    // The order the platform's comparison gives the names in their own letters, without regard to case.
    auto sorted = [](std::vector<std::wstring> texts) {
        std::stable_sort(texts.begin(), texts.end(), [](const std::wstring& a, const std::wstring& b) {
            return CompareStringW(LOCALE_USER_DEFAULT, NORM_IGNORECASE, a.c_str(), -1, b.c_str(), -1) == CSTR_LESS_THAN;
        });
        return texts;
    };
    std::vector<std::wstring> folderNames(std::begin(names), std::end(names)), fileNames;
    for (const std::wstring& name : names)
        fileNames.push_back(name + L".txt");
    OpenWindow(folder_.Path());

    std::vector<std::wstring> listedFolders;
    for (const FolderItem& item : form_->DirectoryListBox1->Items())
        if (item.picture == FolderPicture::Closed)
            listedFolders.push_back(item.name);
    EXPECT_EQ(listedFolders, sorted(folderNames)) << "the folder list's order";

    // Each file, selected, shows its own size: the order of the sizes is the order of the files.
    std::vector<std::wstring> listedFiles;
    for (int index = 0; index < form_->FileListBox1->Count(); ++index) {
        SelectFileAt(*form_, index);
        listedFiles.push_back(fileOfSize[Size()]);
    }
    const std::vector<std::wstring> fileOrder = sorted(fileNames);
    EXPECT_EQ(listedFiles, fileOrder) << "the file list's order";

    // Typed alone, a letter selects the first file, in that order, whose own name begins with it, or
    // leaves the selection where it is when none does.
    std::uint32_t now = 0;
    TFileListBox& files = *AddFileList([&now] { return now += 1000; });  // each letter a prefix of its own
    ASSERT_EQ(WideListItems(files), WideListItems(*form_->FileListBox1));
    for (char letter : {'b', 'a', 'e', 'z', 'o'}) {
        SCOPED_TRACE(std::string("typed ") + letter);
        const int before = files.ItemIndex();
        SendMessageA(files.Handle(), WM_CHAR, static_cast<WPARAM>(letter), 0);
        const wchar_t typed[] = {static_cast<wchar_t>(letter), 0};
        int expected = before;
        for (std::size_t i = 0; i < fileOrder.size(); ++i)
            if (CompareStringW(LOCALE_USER_DEFAULT, NORM_IGNORECASE, fileOrder[i].c_str(), 1, typed, 1) == CSTR_EQUAL) {
                expected = static_cast<int>(i);
                break;
            }
        EXPECT_EQ(files.ItemIndex(), expected);
    }
}

TEST_F(ListedNames, AnotherProgramReadsEachListsTextsAsTheFileSystemsOwnNames)
{
    for (const FileCase& file : kFiles) {
        folder_.AddWideFile(file.name, "x");
        folder_.AddWideFolder(L"cartella " + file.name);
    }
    OpenWindow(folder_.Path());
    std::vector<std::wstring> files, folders;
    for (const WIN32_FIND_DATAW& entry : EntriesIn(testing_support::Wide(folder_.Path()))) {
        const std::wstring name = entry.cFileName;
        if (!(entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
            files.push_back(name);
        else if (name != L"." && name != L"..")
            folders.push_back(name);
    }
    ASSERT_EQ(files.size(), std::size(kFiles));

    // Read through LB_GETTEXT, as a screen reader or an automation tool reads them: the list's own
    // order is checked with the file list; here only which texts it gives.
    std::vector<std::wstring> listedFiles = window_reading::WideListBoxTexts(form_->FileListBox1->Handle());
    std::sort(files.begin(), files.end());
    std::sort(listedFiles.begin(), listedFiles.end());
    EXPECT_EQ(listedFiles, files);

    std::vector<std::wstring> listedFolders;
    const std::vector<std::wstring> folderTexts = window_reading::WideListBoxTexts(form_->DirectoryListBox1->Handle());
    const std::vector<FolderItem>& items = form_->DirectoryListBox1->Items();
    ASSERT_EQ(folderTexts.size(), items.size());
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i].picture == FolderPicture::Closed)
            listedFolders.push_back(folderTexts[i]);
    std::sort(folders.begin(), folders.end());
    std::sort(listedFolders.begin(), listedFolders.end());
    EXPECT_EQ(listedFolders, folders);
}

// ---- Folders ----

struct FolderCase {
    const char* why;
    std::wstring name;
};

void PrintTo(const FolderCase& folder, std::ostream* out)
{
    *out << folder.why;
}

const FolderCase kFolders[] = {
    {"GreekName", L"\u03B5\u03BB\u03BB\u03B7\u03BD\u03B9\u03BA\u03AC"},  // "ελληνικά": "e???????"
    {"TrailingDot", L"cartella."},
    {"TrailingSpace", L"spazio "},
    {"DeviceName", L"aux"},
};

// Whether the path rules would misread the name in a plain path: the current folder cannot hold a
// folder of that name, and stays above it while the lists keep it themselves.
bool PathRulesMisread(const std::wstring& name)
{
    return name.ends_with(L".") || name.ends_with(L" ") || name == L"aux";
}

// The process's current folder as it holds it: not expanded, so that a short name would show.
std::wstring CurrentFolderAsHeld()
{
    std::wstring current(32768, L'\0');
    current.resize(GetCurrentDirectoryW(static_cast<DWORD>(current.size()), current.data()));
    return current;
}

// A folder with a file inside, beside a file of its own, for each test.
class FolderTree : public ListedNames {
protected:
    void Make(const FolderCase& folder)
    {
        tree_.AddWideFolder(folder.name);
        tree_.AddWideFile(folder.name + L"\\dentro.txt", std::string(301, 'd'));
        tree_.AddFile("fuori.txt", std::string(302, 'f'));
    }

    void DoubleClick(int index)
    {
        HWND list = form_->DirectoryListBox1->Handle();
        SendMessageA(list, LB_SETTOPINDEX, static_cast<WPARAM>(index), 0);
        RECT rect{};
        SendMessageA(list, LB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&rect));
        LPARAM point = MAKELPARAM((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
        SendMessageA(list, WM_LBUTTONDOWN, MK_LBUTTON, point);
        SendMessageA(list, WM_LBUTTONUP, 0, point);
        SendMessageA(list, WM_LBUTTONDBLCLK, MK_LBUTTON, point);
        SendMessageA(list, WM_LBUTTONUP, 0, point);
    }

    void ExpectItsFileListedAndReached()
    {
        TFileListBox& files = *form_->FileListBox1;
        ASSERT_EQ(files.Count(), 1);
        EXPECT_EQ(testing_support::Narrow(files.Item(0)), "dentro.txt");
        SelectFileAt(*form_, 0);
        EXPECT_EQ(WindowText(form_->lblSize->Handle()), "301");
        EXPECT_EQ(Name(), L"dentro.txt");
        const ShellFacts expected = PlainNamedFacts({L"dentro.txt", 301});
        EXPECT_EQ(Type(), expected.type);
        ASSERT_TRUE(Capture().HasHandle());
        EXPECT_EQ(ReadIconPicture(Capture().Handle()), expected.icon);
    }

    TempFolder tree_;
};

class ListedFolders : public FolderTree, public ::testing::WithParamInterface<FolderCase> {
protected:
    void SetUp() override { Make(GetParam()); }
};

const FolderCase& kGreekFolder = kFolders[0];

class ListedFolderInAnotherScript : public FolderTree {
protected:
    void SetUp() override { Make(kGreekFolder); }
};

TEST_P(ListedFolders, OpenFromTheFolderListAndListTheirFiles)
{
    const FolderCase& folder = GetParam();
    OpenWindow(tree_.Path());
    TDirectoryListBox& folders = *form_->DirectoryListBox1;
    const std::vector<FolderItem> before = folders.Items();
    auto item =
        std::find_if(before.begin(), before.end(), [&](const FolderItem& it) { return it.name == folder.name; });
    ASSERT_NE(item, before.end()) << Narrow(folder.name) << " is not listed";
    DoubleClick(static_cast<int>(item - before.begin()));

    // Both lists on the folder by its own names.
    EXPECT_EQ(folders.Directory(), testing_support::Wide(tree_.Path()) + L"\\" + folder.name);
    EXPECT_EQ(form_->FileListBox1->Directory(), folders.Directory());
    // The process's current folder holds it by its own name, never a short one; where the path rules
    // would misread that, the current folder is the one above it.
    EXPECT_EQ(CurrentFolderAsHeld(),
              PathRulesMisread(folder.name) ? testing_support::Wide(tree_.Path()) : folders.Directory());
    const FolderItem& current = folders.Items()[static_cast<size_t>(folders.ItemIndex())];
    EXPECT_EQ(current.picture, FolderPicture::Current);
    EXPECT_EQ(current.name, folder.name) << "shown by its own name";
    ExpectItsFileListedAndReached();

    // Its parent's item goes back.
    DoubleClick(folders.ItemIndex() - 1);
    EXPECT_EQ(folders.Directory(), testing_support::Wide(tree_.Path()));
    EXPECT_EQ(form_->FileListBox1->Count(), 1);
}

TEST_F(ListedFolderInAnotherScript, OpensByItsOwnNameAndItsFilesAreReached)
{
    OpenWindow(tree_.Path());
    TDirectoryListBox& folders = *form_->DirectoryListBox1;
    const std::wstring name = kGreekFolder.name;
    const std::vector<FolderItem> items = folders.Items();
    auto item = std::find_if(items.begin(), items.end(), [&](const FolderItem& it) { return it.name == name; });
    ASSERT_NE(item, items.end());
    DoubleClick(static_cast<int>(item - items.begin()));

    const std::wstring inside = testing_support::Wide(tree_.Path()) + L"\\" + name;
    EXPECT_EQ(CurrentFolderAsHeld(), inside) << "the process's current folder, by its own name";
    EXPECT_EQ(folders.Directory(), inside);
    EXPECT_EQ(form_->FileListBox1->Directory(), inside);
    ExpectItsFileListedAndReached();
    EXPECT_EQ(form_->FileListBox1->FileName(), inside + L"\\dentro.txt");

    // Its parent's item goes back.
    DoubleClick(folders.ItemIndex() - 1);
    EXPECT_EQ(folders.Directory(), testing_support::Wide(tree_.Path()));
    ASSERT_EQ(form_->FileListBox1->Count(), 1);
    SelectFileAt(*form_, 0);
    EXPECT_EQ(WindowText(form_->lblSize->Handle()), "302");
}

TEST_F(ListedFolderInAnotherScript, StartedInsideItTheListsReachIt)
{
    const std::wstring inside = testing_support::Wide(tree_.Path()) + L"\\" + kGreekFolder.name;
    ASSERT_TRUE(SetCurrentDirectoryW((L"\\\\?\\" + inside).c_str()));
    OpenWindow();
    EXPECT_EQ(form_->DirectoryListBox1->Directory(), inside);
    EXPECT_EQ(form_->FileListBox1->Directory(), inside);
    ExpectItsFileListedAndReached();
}

// The folders that a name reaches, for a program started inside them.
class ListedFoldersStartedInside : public ListedFolders {};

TEST_P(ListedFoldersStartedInside, TheListsReachIt)
{
    const FolderCase& folder = GetParam();
    std::wstring inside = Wide(tree_.Path()) + L"\\" + folder.name;
    // As a program started there finds it: the long name, in the wide form.
    ASSERT_TRUE(SetCurrentDirectoryW((L"\\\\?\\" + inside).c_str()));
    OpenWindow();
    EXPECT_EQ(form_->DirectoryListBox1->Directory(), inside);
    EXPECT_EQ(form_->FileListBox1->Directory(), inside);
    ExpectItsFileListedAndReached();
}

std::string CaseName(const ::testing::TestParamInfo<FolderCase>& c)
{
    return c.param.why;
}

INSTANTIATE_TEST_SUITE_P(Folders, ListedFolders, ::testing::ValuesIn(kFolders), CaseName);

// ---- Paths of every length ----

// A file whose full path, or a folder whose path, is `length` characters long. Past 258 characters the
// current folder cannot hold a folder: the lists keep it themselves, and reach it by its full path.
struct LengthCase {
    int length;
};

std::string LengthCaseName(const LengthCase& c)
{
    return std::to_string(c.length);
}

void PrintTo(const LengthCase& c, std::ostream* out)
{
    *out << LengthCaseName(c);
}

std::vector<LengthCase> LengthCases()
{
    std::vector<LengthCase> cases;
    for (int length : {258, 259, 260, 261, 280})
        cases.push_back({length});
    return cases;
}

class PathsOfEveryLength : public FolderTree, public ::testing::WithParamInterface<LengthCase> {
protected:
    void SetUp() override { base_ = testing_support::Wide(tree_.Path()); }

    std::wstring base_;
};

TEST_P(PathsOfEveryLength, AFileShowsItsOwnFactsAndSavesItsIcon)
{
    const LengthCase& c = GetParam();
    constexpr std::size_t kNameLength = 40;
    const std::wstring inner(c.length - base_.size() - 2 - kNameLength, L'p');
    const std::wstring name = L"f" + std::wstring(kNameLength - 5, L'x') + L".txt";
    tree_.AddWideFolder(inner);
    tree_.AddWideFile(inner + L"\\" + name, std::string(123, 'z'));
    ASSERT_EQ(base_.size() + 1 + inner.size() + 1 + name.size(), static_cast<std::size_t>(c.length));

    OpenWindow(tree_ / Narrow(inner));
    ASSERT_EQ(form_->FileListBox1->Count(), 1);
    ExpectEachItemShowsItsOwnFile({{name, 123}});
}

TEST_P(PathsOfEveryLength, AFolderOpensListsItsFilesAndGoesBack)
{
    const LengthCase& c = GetParam();
    const std::wstring name(c.length - base_.size() - 1, L'q');
    tree_.AddWideFolder(name);
    tree_.AddWideFile(name + L"\\dentro.txt", std::string(301, 'd'));
    tree_.AddFile("fuori.txt", std::string(302, 'f'));
    ASSERT_EQ(base_.size() + 1 + name.size(), static_cast<std::size_t>(c.length));

    OpenWindow(tree_.Path());
    TDirectoryListBox& folders = *form_->DirectoryListBox1;
    const std::vector<FolderItem> items = folders.Items();
    auto item = std::find_if(items.begin(), items.end(), [&](const FolderItem& it) { return it.name == name; });
    ASSERT_NE(item, items.end()) << "not listed";
    DoubleClick(static_cast<int>(item - items.begin()));

    const FolderItem& current = folders.Items()[static_cast<size_t>(folders.ItemIndex())];
    EXPECT_EQ(current.picture, FolderPicture::Current);
    EXPECT_EQ(current.name, name);
    EXPECT_EQ(form_->FileListBox1->Directory(), folders.Directory());
    ExpectItsFileListedAndReached();
    // The process's current folder holds a path of 258 characters and its trailing backslash; else it
    // stays on the folder above, and the lists keep the folder themselves.
    const bool held = c.length <= MAX_PATH - 2;
    EXPECT_EQ(CurrentFolderAsHeld(), held ? base_ + L"\\" + name : base_);

    DoubleClick(folders.ItemIndex() - 1);
    EXPECT_EQ(folders.Directory(), testing_support::Wide(tree_.Path()));
    ASSERT_EQ(form_->FileListBox1->Count(), 1);
    SelectFileAt(*form_, 0);
    EXPECT_EQ(Size(), "302");
}

INSTANTIATE_TEST_SUITE_P(Lengths, PathsOfEveryLength, ::testing::ValuesIn(LengthCases()),
                         [](const ::testing::TestParamInfo<LengthCase>& c) { return LengthCaseName(c.param); });
INSTANTIATE_TEST_SUITE_P(Folders, ListedFoldersStartedInside, ::testing::ValuesIn(kFolders), CaseName);

}  // namespace
