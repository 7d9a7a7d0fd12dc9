// Every listed name reaches its own file: names the ANSI code page cannot spell (and whose best-fit
// form is another file's name), names that end in a dot or a space, device names, and names with
// characters Windows forbids, each selected on the real window, also where the volume gives no short
// names. The size shown must be the file's own (each file has a size of its own), the type name and
// the icon those the shell gives for the file's contents under a plain name, and the saved icon that
// same icon. Folders of such names open from the folder list and list their files.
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
#include "lists/ListedName.h"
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

// Made on the host (tests/names/make-host-names.py): Windows forbids these characters in names.
const FileCase kHostFiles[] = {
    {L"a*b.txt", 201},  // as a path, a wildcard that matches the other two
    {L"a\"b.txt", 202},
    {L"a?b.txt", 203},
    {L"pipe|x", 204},
    // Its wide name holds a real backslash: as a path, any path, the file x of the folder bs (206 bytes).
    {L"bs\\x", 205, false},
};

// What the shell says of a file with these contents under a plain name.
struct ShellFacts {
    std::string type;
    IconPicture icon;
    std::vector<std::uint8_t> iconFile;  // the icon as the Save button writes it
};

class ListedNames : public MainWindowTest {
protected:
    std::string Name() const { return WindowText(form_->lblDisplayName->Handle()); }
    std::string Type() const { return WindowText(form_->lblTypeName->Handle()); }
    std::string Size() const { return WindowText(form_->lblSize->Handle()); }
    TIcon& Capture() const { return form_->Image1->Picture().Icon(); }

    // The window in `folder`, its lists using short names as the test's volume does.
    void OpenWindow(const std::string& folder = {})
    {
        MainWindowTest::OpenWindow(folder, MakeWindowHintTimers, shortNames_);
    }

    // The same contents as `file` under a plain name with the same extension, asked of the shell.
    ShellFacts PlainNamedFacts(const FileCase& file)
    {
        std::wstring extension;
        std::size_t dot = file.name.rfind(L'.');
        if (dot != std::wstring::npos && dot + 1 < file.name.size())
            extension = file.name.substr(dot);
        std::wstring name = L"riferimento" + std::to_wstring(file.size) + extension;
        references_.AddWideFile(name, std::string(static_cast<size_t>(file.size), 'x'));
        SHFILEINFOA info{};
        SHGetFileInfoA((references_ / Narrow(name)).c_str(), 0, &info, sizeof info, SHGFI_ICON | SHGFI_TYPENAME);
        UniqueIcon icon(info.hIcon);
        return {info.szTypeName, ReadIconPicture(icon.get()),
                icon ? WriteIconFile(icon.get()) : std::vector<std::uint8_t>()};
    }

    // Selects every item of the file list in turn. Each must show one of the files listed under its
    // text, with that file's own facts, and every reachable file must be shown by exactly one item.
    void ExpectEachItemShowsItsOwnFile(const std::vector<FileCase>& files)
    {
        std::map<int, int> timesShown;
        for (int index = 0; index < form_->FileListBox1->Count(); ++index) {
            const std::string text = form_->FileListBox1->Item(index);
            SCOPED_TRACE("item " + std::to_string(index) + ": " + text);
            SelectFileAt(*form_, index);

            std::vector<const FileCase*> listedAs;
            for (const FileCase& file : files)
                if (Narrow(file.name) == text)
                    listedAs.push_back(&file);
            ASSERT_FALSE(listedAs.empty()) << "no file lists as this text";

            if (!listedAs.front()->reachable) {
                // Shown as a file that cannot be opened: nothing of another file.
                EXPECT_EQ(Name(), "");
                EXPECT_EQ(Type(), "");
                EXPECT_EQ(Size(), "-1");
                EXPECT_FALSE(Capture().HasHandle());
                EXPECT_EQ(form_->FileListBox1->FileName(), "");
                EXPECT_EQ(form_->FileListBox1->WideFileName(), L"");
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
            EXPECT_EQ(Name(), text);
            EXPECT_EQ(Type(), expected.type);
            ASSERT_TRUE(Capture().HasHandle());
            EXPECT_EQ(ReadIconPicture(Capture().Handle()), expected.icon) << "not the shell's icon of this file";

            std::string target = saved_ / ("icona" + std::to_string(file.size) + ".ico");
            EXPECT_EQ(SaveIconAs(*form_, Wide(target)).ProgramTexts(), std::vector<std::wstring>()) << "an error box";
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

    // Withheld where the test stands for a volume without short names.
    ShortNames shortNames_ = ShortNames::AsTheVolumeKeeps;
    TempFolder folder_;
    TempFolder references_;
    TempFolder saved_;
};

TEST_F(ListedNames, EachFileShowsItsOwnSizeTypeAndIconAndSavesItsIcon)
{
    ExpectEachOfTheFilesShowsItself();
}

TEST_F(ListedNames, WithoutShortNamesEachFileStillShowsItsOwnFacts)
{
    shortNames_ = ShortNames::Withheld;
    ExpectEachOfTheFilesShowsItself();
}

TEST_F(ListedNames, ColouredFilesNamedInOtherScriptsShowTheirOwnIconAlsoWithoutShortNames)
{
    // An application with an icon of its own and that icon as a file, under names the code page may
    // not spell: reached by a short name, or on a volume without them by the wide name alone, each
    // must show the shell's type and its own many-coloured picture, not the generic page.
    struct Coloured {
        std::wstring name;
        std::string (*add)(const TempFolder&, const std::string&);
    };
    const Coloured files[] = {
        {L"\u03B1\u03B2\u03B3 colori.exe", AddColouredProgram},
        {L"\u65E5\u672C\u8A9E.ico", AddColouredIconFile},
    };
    TempFolder plain;
    std::vector<std::string> types;
    for (const Coloured& file : files) {
        std::string extension = Narrow(file.name.substr(file.name.rfind(L'.')));
        std::string made = file.add(folder_, "fatto" + extension);
        ASSERT_TRUE(MoveFileW(Wide(made).c_str(), (Wide(folder_.Path()) + L"\\" + file.name).c_str()));
        SHFILEINFOA info{};
        SHGetFileInfoA(file.add(plain, "semplice" + extension).c_str(), 0, &info, sizeof info, SHGFI_TYPENAME);
        types.push_back(info.szTypeName);
    }
    const IconPicture coloured = ColouredPicture();
    ASSERT_GT(coloured.OpaqueColours(), 16u);

    shortNames_ = ShortNames::Withheld;
    OpenWindow(folder_.Path());
    ASSERT_EQ(form_->FileListBox1->Count(), 2);
    for (int index = 0; index < 2; ++index) {
        const std::string text = form_->FileListBox1->Item(index);
        SCOPED_TRACE(text);
        SelectFileAt(*form_, index);
        const bool program = text.size() > 4 && text.substr(text.size() - 4) == ".exe";
        EXPECT_EQ(Type(), types[program ? 0 : 1]);
        ASSERT_TRUE(Capture().HasHandle());
        EXPECT_EQ(ReadIconPicture(Capture().Handle()), coloured) << "not the file's own picture";
    }
}

TEST_F(ListedNames, NamesWithCharactersWindowsForbidsShowTheirOwnFileOrNone)
{
    // Beside this test's exe, made by the host before the test runs.
    const std::string hostFolder = BesideThisTest("host-names");
    ASSERT_TRUE(DirectoryExists(hostFolder)) << "no folder made on the host: " << hostFolder;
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
    ASSERT_EQ(ListItems(files), ListItems(*form_->FileListBox1));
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

TEST_F(ListedNames, TextsAreThoseOfTheAnsiEnumeration)
{
    for (const FileCase& file : kFiles)
        folder_.AddWideFile(file.name, "x");
    OpenWindow(folder_.Path());
    std::vector<std::string> enumerated;
    WIN32_FIND_DATAA entry;
    UniqueFind find(FindFirstFileA((folder_ / "*.*").c_str(), &entry));
    ASSERT_TRUE(find);
    do {
        if (!(entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
            enumerated.push_back(entry.cFileName);
    } while (FindNextFileA(find.get(), &entry));

    std::vector<std::string> listed = ListItems(*form_->FileListBox1);
    // The list's own order is checked with the file list; here only which texts it shows.
    std::sort(enumerated.begin(), enumerated.end());
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(listed, enumerated);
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
    // No short name that the path rules leave alone: the lists keep it by its wide path, and the
    // current folder stays above it.
    {"DeviceName", L"aux"},
};

// A folder with a file inside, beside a file of its own, for each test.
class FolderTree : public ListedNames {
protected:
    void Make(const FolderCase& folder)
    {
        tree_.AddWideFolder(folder.name);
        tree_.AddWideFile(folder.name + L"\\dentro.txt", std::string(301, 'd'));
        tree_.AddFile("fuori.txt", std::string(302, 'f'));
    }

    // Where the folder list's current folder is, as the file system names it.
    std::wstring LongFormOf(const std::string& folder)
    {
        std::wstring wide = Wide(folder);
        std::wstring longForm(MAX_PATH, L'\0');
        longForm.resize(GetLongPathNameW(wide.c_str(), longForm.data(), MAX_PATH));
        return longForm;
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
        EXPECT_EQ(files.Item(0), "dentro.txt");
        SelectFileAt(*form_, 0);
        EXPECT_EQ(WindowText(form_->lblSize->Handle()), "301");
        EXPECT_EQ(WindowText(form_->lblDisplayName->Handle()), "dentro.txt");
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

// On a volume without short names.
class ListedFoldersWithoutShortNames : public FolderTree {
protected:
    void SetUp() override { Make(kGreekFolder); }
};

TEST_P(ListedFolders, OpenFromTheFolderListAndListTheirFiles)
{
    const FolderCase& folder = GetParam();
    OpenWindow(tree_.Path());
    TDirectoryListBox& folders = *form_->DirectoryListBox1;
    const std::vector<FolderItem> before = folders.Items();
    auto item = std::find_if(before.begin(), before.end(),
                             [&](const FolderItem& it) { return it.text == Narrow(folder.name); });
    ASSERT_NE(item, before.end()) << Narrow(folder.name) << " is not listed";
    DoubleClick(static_cast<int>(item - before.begin()));

    // The folder list shows the path as the platform gives it back, which reaches the folder.
    EXPECT_EQ(LongFormOf(folders.Directory()), Wide(tree_.Path()) + L"\\" + folder.name);
    EXPECT_EQ(form_->FileListBox1->Directory(), folders.Directory());
    // The process's current folder holds it, by its short name where the path rules would misread its
    // own; where it has none that does, the current folder is the one above it.
    EXPECT_EQ(CurrentDirectory(), folder.name == L"aux" ? tree_.Path() : folders.Directory());
    const FolderItem& current = folders.Items()[static_cast<size_t>(folders.ItemIndex())];
    EXPECT_EQ(current.picture, FolderPicture::Current);
    EXPECT_EQ(current.name, folder.name) << "shown by its own name";
    ExpectItsFileListedAndReached();

    // Its parent's item goes back.
    DoubleClick(folders.ItemIndex() - 1);
    EXPECT_EQ(folders.Directory(), tree_.Path());
    EXPECT_EQ(form_->FileListBox1->Count(), 1);
}

TEST_F(ListedFoldersWithoutShortNames, AFolderTheCodePageCannotSpellOpensAndItsFilesAreReached)
{
    shortNames_ = ShortNames::Withheld;
    OpenWindow(tree_.Path());
    TDirectoryListBox& folders = *form_->DirectoryListBox1;
    const std::wstring name = kGreekFolder.name;
    const std::vector<FolderItem> items = folders.Items();
    auto item = std::find_if(items.begin(), items.end(), [&](const FolderItem& it) { return it.text == Narrow(name); });
    ASSERT_NE(item, items.end());
    DoubleClick(static_cast<int>(item - items.begin()));

    wchar_t current[MAX_PATH] = {};
    wchar_t currentLong[MAX_PATH] = {};
    GetCurrentDirectoryW(MAX_PATH, current);
    GetLongPathNameW(current, currentLong, MAX_PATH);
    EXPECT_EQ(std::wstring(currentLong), Wide(tree_.Path()) + L"\\" + name) << "the process's current folder";
    EXPECT_EQ(folders.Directory(), tree_.Path() + "\\" + Narrow(name)) << "shown as the code page spells it";
    EXPECT_EQ(form_->FileListBox1->Directory(), folders.Directory());
    ExpectItsFileListedAndReached();
    const bool spelt = Wide(Narrow(name)) == name;  // under UTF-8 as the ANSI code page
    EXPECT_EQ(form_->FileListBox1->FileName().empty(), !spelt) << "which form reaches it";

    // Its parent's item goes back, to a folder the ANSI calls reach again.
    DoubleClick(folders.ItemIndex() - 1);
    EXPECT_EQ(folders.Directory(), tree_.Path());
    ASSERT_EQ(form_->FileListBox1->Count(), 1);
    SelectFileAt(*form_, 0);
    EXPECT_EQ(WindowText(form_->lblSize->Handle()), "302");
}

TEST_F(ListedFoldersWithoutShortNames, StartedInsideSuchAFolderTheListsReachIt)
{
    shortNames_ = ShortNames::Withheld;
    const std::wstring inside = Wide(tree_.Path()) + L"\\" + kGreekFolder.name;
    ASSERT_TRUE(SetCurrentDirectoryW((L"\\\\?\\" + inside).c_str()));
    OpenWindow();
    EXPECT_EQ(form_->FileListBox1->Directory(), form_->DirectoryListBox1->Directory());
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
    EXPECT_EQ(LongFormOf(form_->DirectoryListBox1->Directory()), inside);
    EXPECT_EQ(form_->FileListBox1->Directory(), form_->DirectoryListBox1->Directory());
    ExpectItsFileListedAndReached();
}

std::string CaseName(const ::testing::TestParamInfo<FolderCase>& c)
{
    return c.param.why;
}

INSTANTIATE_TEST_SUITE_P(Folders, ListedFolders, ::testing::ValuesIn(kFolders), CaseName);

// ---- Paths of every length ----

// A file whose full path, or a folder whose path, is `length` characters long; on a volume with or
// without short names. At 260 characters and more the ANSI calls take no path: the lists reach such
// names by their short forms where the volume keeps them, else by their wide paths.
struct LengthCase {
    int length;
    bool shortNames;
};

std::string LengthCaseName(const LengthCase& c)
{
    return std::to_string(c.length) + (c.shortNames ? "" : "WithoutShortNames");
}

void PrintTo(const LengthCase& c, std::ostream* out)
{
    *out << LengthCaseName(c);
}

std::vector<LengthCase> LengthCases()
{
    std::vector<LengthCase> cases;
    for (bool shortNames : {true, false})
        for (int length : {259, 260, 261, 280})
            cases.push_back({length, shortNames});
    return cases;
}

// The process's current folder by its own names, as the file system gives them.
std::wstring CurrentFolderByItsNames()
{
    std::wstring current(32768, L'\0');
    current.resize(GetCurrentDirectoryW(static_cast<DWORD>(current.size()), current.data()));
    // The plain form: the names here are plain, and Wine expands no short name in the `\\?\` form.
    std::wstring full(32768, L'\0');
    full.resize(GetLongPathNameW(current.c_str(), full.data(), static_cast<DWORD>(full.size())));
    return full;
}

class PathsOfEveryLength : public FolderTree, public ::testing::WithParamInterface<LengthCase> {
protected:
    void SetUp() override
    {
        if (!GetParam().shortNames)
            shortNames_ = ShortNames::Withheld;
        base_ = Wide(tree_.Path());
    }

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
    // The process's current folder holds a path of 258 characters and its trailing backslash, or the
    // folder's short form; else it stays on the folder above, and the lists keep the folder themselves.
    const bool held = c.length <= MAX_PATH - 2 || c.shortNames;
    EXPECT_EQ(CurrentFolderByItsNames(), held ? base_ + L"\\" + name : base_);

    DoubleClick(folders.ItemIndex() - 1);
    EXPECT_EQ(folders.Directory(), tree_.Path());
    ASSERT_EQ(form_->FileListBox1->Count(), 1);
    SelectFileAt(*form_, 0);
    EXPECT_EQ(Size(), "302");
}

INSTANTIATE_TEST_SUITE_P(Lengths, PathsOfEveryLength, ::testing::ValuesIn(LengthCases()),
                         [](const ::testing::TestParamInfo<LengthCase>& c) { return LengthCaseName(c.param); });
INSTANTIATE_TEST_SUITE_P(Folders, ListedFoldersStartedInside, ::testing::ValuesIn(kFolders), CaseName);

}  // namespace
