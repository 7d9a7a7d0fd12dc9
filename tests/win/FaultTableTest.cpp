// The fault table: bad situations tried on the real window. Saving where the file cannot be written,
// selecting files that cannot be read, entering folders and drives that cannot be entered, a folder of
// 10,000 files, and two programs side by side. After each one the window must go on, show the right
// message or none, and no file may be lost or left half-written.
//
// Each case is one row of a table printed as it runs: the case, what the program must do, and what it
// did. Some situations cannot be made from inside Wine by a program running as root (a file nobody may
// read, a folder nobody may enter or write to, a full disk) or only slowly (10,000 files): the host
// fixture of tests/faults makes them, on mounts of their own, and names their folder in
// ZEFIROLO_FAULT_ROOT. Without it those rows are skipped.
#include <windows.h>

#include <shellapi.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "DialogWatcher.h"
#include "FileHolder.h"
#include "FileSelection.h"
#include "Fixtures.h"
#include "ListItems.h"
#include "MainWindow.h"
#include "SaveAsDriver.h"
#include "icon/Icon.h"
#include "lists/DirectoryListBox.h"
#include "lists/DriveComboBox.h"
#include "lists/FileListBox.h"
#include "platform/Paths.h"
#include "vcl/BitBtn.h"
#include "vcl/Image.h"
#include "vcl/Label.h"
#include "vcl/SaveDialog.h"

using namespace testing_support;

namespace {

const char kCaption[] = "      Zefirolo e cattura icona";
const std::string kOldContents = "vecchio";

// ---- The printed table ----

void PrintLine(const std::string& status, const std::string& name, const std::string& expected, const std::string& seen)
{
    std::printf("| %-4s | %-44s | %-44s | %s\n", status.c_str(), name.c_str(), expected.c_str(), seen.c_str());
    std::fflush(stdout);
}

class TableHeader : public ::testing::Environment {
public:
    void SetUp() override
    {
        PrintLine("", "case", "expected", "seen");
        PrintLine("----", std::string(44, '-'), std::string(44, '-'), std::string(44, '-'));
    }
};
[[maybe_unused]] ::testing::Environment* const kHeader = ::testing::AddGlobalTestEnvironment(new TableHeader);

// One row: printed when the case ends, however it ends.
class TableRow {
public:
    TableRow(std::string name, std::string expected) : name_(std::move(name)), expected_(std::move(expected)) {}
    ~TableRow()
    {
        std::string status = "ok";
        std::string seen = seen_;
        if (::testing::Test::IsSkipped()) {
            status = "skip";
        } else if (::testing::Test::HasFailure()) {
            status = "FAIL";
            if (seen.empty())
                seen = "(stopped: see the failure above)";
        }
        PrintLine(status, name_, Short(expected_), Short(seen));
    }
    TableRow(const TableRow&) = delete;
    TableRow& operator=(const TableRow&) = delete;

    void Seen(std::string seen) { seen_ = std::move(seen); }
    void Expected(std::string expected) { expected_ = std::move(expected); }
    // A long text (a path) shown by a short name in both columns.
    void Abbreviate(std::string text, std::string as) { abbreviations_.emplace_back(std::move(text), std::move(as)); }

private:
    std::string Short(std::string text) const
    {
        for (std::size_t at; (at = text.find('\n')) != std::string::npos;)
            text.replace(at, 1, " / ");
        for (const auto& [longText, shortText] : abbreviations_)
            for (std::size_t at; !longText.empty() && (at = text.find(longText)) != std::string::npos;)
                text.replace(at, longText.size(), shortText);
        return text;
    }

    std::string name_;
    std::string expected_;
    std::string seen_;
    std::vector<std::pair<std::string, std::string>> abbreviations_;
};

// ---- Files and folders ----

// The wide form with the long-path prefix: reaches paths longer than the ANSI forms allow.
std::wstring LongForm(const std::string& path)
{
    return L"\\\\?\\" + Wide(path);
}

bool Exists(const std::string& path)
{
    return GetFileAttributesW(LongForm(path).c_str()) != INVALID_FILE_ATTRIBUTES;
}

std::string FolderOf(const std::string& path)
{
    return path.substr(0, path.find_last_of('\\'));
}

struct Entry {
    std::string name;
    unsigned long long size;
    bool operator==(const Entry&) const = default;
};

void PrintTo(const Entry& entry, std::ostream* out)
{
    *out << entry.name << " (" << entry.size << ")";
}

// A folder's entries with their sizes, read without opening any of them, sorted by name.
std::vector<Entry> Listing(const std::string& folder)
{
    std::vector<Entry> entries;
    for (const WIN32_FIND_DATAW& found : EntriesIn(Wide(folder)))
        entries.push_back({Narrow(found.cFileName),
                           (static_cast<unsigned long long>(found.nFileSizeHigh) << 32) | found.nFileSizeLow});
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.name < b.name; });
    return entries;
}

std::string Describe(const std::vector<Entry>& entries)
{
    std::string text;
    for (const Entry& entry : entries)
        text += (text.empty() ? "" : ", ") + entry.name + " (" + std::to_string(entry.size) + ")";
    return text.empty() ? "(empty)" : text;
}

std::string Contents(const std::string& path)
{
    auto bytes = ReadFileBytes(path);
    return std::string(bytes.begin(), bytes.end());
}

// A folder made by the host fixture of tests/faults, as Wine names it (its drive Z: is the host's root);
// nullopt when the fixture did not run.
std::optional<std::string> FixtureFolder(const std::string& name)
{
    std::optional<std::string> root = PathFromEnvironment("ZEFIROLO_FAULT_ROOT");
    if (!root)
        return std::nullopt;
    return *root + "\\" + name;
}

const char kNoFixture[] = "needs the mounts of the host fixture in tests/faults (ZEFIROLO_FAULT_ROOT is not set)";

// Marks the running case skipped; for the places that return a value, where GTEST_SKIP cannot stand.
void SkipCase(const std::string& reason)
{
    GTEST_SKIP() << reason;
}

// A row's name as a test name: "onto a full disk" is OntoAFullDisk.
std::string CaseName(const char* row)
{
    std::string name;
    bool wordStart = true;
    for (const char* c = row; *c; ++c) {
        if (std::isalnum(static_cast<unsigned char>(*c))) {
            name += wordStart ? static_cast<char>(std::toupper(static_cast<unsigned char>(*c))) : *c;
            wordStart = false;
        } else {
            wordStart = true;
        }
    }
    return name;
}

std::string Quoted(const std::string& text)
{
    return "\"" + text + "\"";
}

bool Holds(const std::vector<std::string>& texts, const std::string& text)
{
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// ---- Saving ----

class SaveFaults;

struct SaveCase {
    const char* name;
    // Makes the situation; returns the full path typed into the dialog.
    std::function<std::string(SaveFaults&)> prepare;
    enum Outcome { Saved, CannotCreate, WriteError } outcome;
};

void PrintTo(const SaveCase& row, std::ostream* out)
{
    *out << row.name;
}

class SaveFaults : public MainWindowTest, public ::testing::WithParamInterface<SaveCase> {
public:
    TempFolder folder_;
    std::optional<FileHolder> holder_;

protected:
    void SetUp() override
    {
        folder_.AddFile("testo.txt", "contenuto");
        folder_.AddFile("altro.txt", "12345");
        OpenWindow(folder_.Path());
    }
    void TearDown() override
    {
        holder_.reset();
        MainWindowTest::TearDown();
    }

    SaveRun Save(const std::string& target) { return SaveIconAs(*form_, Wide(target)); }

    TIcon& Capture() { return form_->Image1->Picture().Icon(); }
    std::string SizeShown() { return WindowText(form_->lblSize->Handle()); }
};

// A folder whose full path with `name` after it is exactly `length` characters, made inside `base`
// through the long-path forms (the ANSI forms would stop at 248 characters for a folder).
std::string FolderForPathOfLength(const std::string& base, const std::string& name, std::size_t length)
{
    std::size_t room = length - base.size() - 2 - name.size();  // two backslashes
    std::string folder = base;
    while (room > 0) {
        std::size_t part = std::min<std::size_t>(room, 200);
        if (room - part == 1)
            --part;  // leaves room for one more backslash and a letter
        folder += "\\" + std::string(part, 'c');
        room -= part;
        if (room > 0)
            --room;  // the next backslash
        if (!CreateDirectoryW(LongForm(folder).c_str(), nullptr))
            return {};
    }
    return folder;
}

// Makes a target whose full path is `length` characters.
std::function<std::string(SaveFaults&)> TargetOfLength(std::size_t length)
{
    return [length](SaveFaults& t) {
        const std::string name = "lungo.ico";
        std::string folder = FolderForPathOfLength(t.folder_.Path(), name, length);
        EXPECT_FALSE(folder.empty()) << "cannot make the long folder";
        return folder + "\\" + name;
    };
}

// clang-format off
const SaveCase kSaveCases[] = {
    {"into a missing folder", [](SaveFaults& t) { return t.folder_ / "manca\\nuovo.ico"; }, SaveCase::CannotCreate},
    {"onto a read-only file",
     [](SaveFaults& t) { return t.folder_.AddFile("protetto.ico", kOldContents, FILE_ATTRIBUTE_READONLY); },
     SaveCase::CannotCreate},
    {"onto a file another program holds open",
     [](SaveFaults& t) {
         std::string target = t.folder_.AddFile("occupato.ico", kOldContents);
         t.holder_.emplace(target);
         return target;
     },
     SaveCase::CannotCreate},
    {"into a folder without write access",
     [](SaveFaults&) {
         std::optional<std::string> folder = FixtureFolder("sola-lettura");
         if (!folder) {
             SkipCase(kNoFixture);
             return std::string();
         }
         // The folder is really closed to writing: nothing can be made in it.
         HANDLE probe = CreateFileA((*folder + "\\prova.tmp").c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
         EXPECT_EQ(probe, INVALID_HANDLE_VALUE) << *folder << " can be written to";
         if (probe != INVALID_HANDLE_VALUE) {
             CloseHandle(probe);
             DeleteFileA((*folder + "\\prova.tmp").c_str());
         }
         return *folder + "\\nuovo.ico";
     },
     SaveCase::CannotCreate},
    {"onto a full disk",
     [](SaveFaults&) {
         std::optional<std::string> folder = FixtureFolder("pieno");
         if (!folder) {
             SkipCase(kNoFixture);
             return std::string();
         }
         // The disk is really full: not one more byte can be written to it.
         std::string probePath = *folder + "\\prova.tmp";
         HANDLE probe = CreateFileA(probePath.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL,
                                    nullptr);
         if (probe != INVALID_HANDLE_VALUE) {
             DWORD written = 0;
             BOOL wrote = WriteFile(probe, "x", 1, &written, nullptr) && FlushFileBuffers(probe);
             CloseHandle(probe);
             DeleteFileA(probePath.c_str());
             EXPECT_FALSE(wrote && written == 1) << *folder << " is not full";
         }
         std::string target = *folder + "\\pieno.ico";
         EXPECT_EQ(Contents(target), kOldContents) << "the fixture's file on the full disk";
         return target;
     },
     SaveCase::WriteError},
    {"to a path of 259 characters", TargetOfLength(259), SaveCase::Saved},
    // The longest path Wine's dialog takes (past it, it ends the process), one more than the ANSI
    // dialog's buffer of MAX_PATH held.
    {"to a path of 260 characters", TargetOfLength(260), SaveCase::Saved},
};
// clang-format on

std::string DescribeRun(const SaveRun& run, const std::string& target, bool targetExisted,
                        const std::string& oldContents, const std::vector<Entry>& before,
                        const std::vector<Entry>& after)
{
    std::string seen;
    for (const std::wstring& text : run.dialogBoxes)
        seen += "dialog asked " + Quoted(Narrow(text)) + "; ";
    for (const SeenDialog& box : run.programBoxes)
        seen += "box " + Quoted(Narrow(box.text)) + "; ";
    if (run.programBoxes.empty() && run.dialogShown > 1)
        seen += "the dialog came back; ";
    if (run.programBoxes.empty() && Exists(target))
        seen += "saved " + std::to_string(ReadFileBytes(target).size()) + " bytes; ";
    else if (targetExisted)
        seen += Contents(target) == oldContents ? "target kept; " : "target CHANGED; ";
    else
        seen += Exists(target) ? "target MADE; " : "no target; ";
    if (after != before)
        seen += "folder now holds " + Describe(after) + "; ";
    return seen;
}

TEST_P(SaveFaults, TheRightMessageOrTheFileAndNothingLost)
{
    const SaveCase& row = GetParam();
    TableRow table(std::string("save ") + row.name, row.outcome == SaveCase::Saved ? "saved" : "a message");

    SelectFile(*form_, "testo.txt");
    ASSERT_FALSE(HasFatalFailure());
    HICON captured = Capture().Handle();

    std::string target = row.prepare(*this);
    if (IsSkipped())
        return;
    ASSERT_FALSE(HasFailure()) << "the situation could not be made";
    table.Abbreviate(target, "<target>");
    const std::string expectedText = row.outcome == SaveCase::CannotCreate ? "Cannot create file " + target + "."
                                     : row.outcome == SaveCase::WriteError ? std::string("Stream write error.")
                                                                           : std::string();
    // What is on the disk before: the target's folder (or its parent, when the folder is missing).
    const std::string watched = Exists(FolderOf(target)) ? FolderOf(target) : FolderOf(FolderOf(target));
    const std::vector<Entry> before = Listing(watched);
    const bool targetExisted = Exists(target);
    table.Expected(row.outcome == SaveCase::Saved
                       ? "saved 766 bytes; no box"
                       : "box " + Quoted(expectedText) + (targetExisted ? "; target kept" : "; no target"));
    const std::string oldContents = targetExisted && !holder_ ? Contents(target) : kOldContents;

    SaveRun run = Save(target);
    holder_.reset();  // the file can be read again
    const std::vector<Entry> after = Listing(watched);
    table.Seen(DescribeRun(run, target, targetExisted, oldContents, before, after));

    EXPECT_EQ(run.dialogShown, 1) << "the dialog came back instead of taking the name";
    if (row.outcome == SaveCase::Saved) {
        EXPECT_TRUE(run.programBoxes.empty());
        ASSERT_TRUE(Capture().HasBytes());
        const std::vector<std::uint8_t>& bytes = Capture().SaveBytes();
        EXPECT_EQ(bytes.size(), 766u);
        EXPECT_EQ(ReadFileBytes(target), std::vector<unsigned char>(bytes.begin(), bytes.end()));
        // Nothing else appeared beside it.
        std::vector<Entry> expected = before;
        expected.erase(std::remove_if(expected.begin(), expected.end(),
                                      [&](const Entry& e) { return watched + "\\" + e.name == target; }),
                       expected.end());
        expected.push_back({target.substr(watched.size() + 1), bytes.size()});
        std::sort(expected.begin(), expected.end(), [](const Entry& a, const Entry& b) { return a.name < b.name; });
        EXPECT_EQ(after, expected) << Describe(after);
    } else {
        ASSERT_EQ(run.programBoxes.size(), 1u);
        const SeenDialog& box = run.programBoxes[0];
        EXPECT_EQ(box.text, Wide(expectedText));
        EXPECT_TRUE(box.stopIcon);
        EXPECT_EQ(box.buttons, 1);
        EXPECT_FALSE(box.ownerEnabled) << "the window could be used while the box was open";
        // Nothing lost, nothing left behind: the folder holds what it held, the target its old bytes.
        EXPECT_EQ(after, before) << Describe(after);
        if (targetExisted)
            EXPECT_EQ(Contents(target), oldContents);
        else
            EXPECT_FALSE(Exists(target));
        EXPECT_EQ(Capture().Handle(), captured) << "the captured icon changed";
    }

    // The window goes on: enabled, a selection shows its file, and a save to a good place works.
    EXPECT_TRUE(IsWindowEnabled(form_->Handle()));
    EXPECT_TRUE(IsWindowEnabled(form_->BitBtn1->Handle()));
    SelectFile(*form_, "altro.txt");
    EXPECT_EQ(SizeShown(), "5");
    SaveRun again = Save(folder_ / "dopo.ico");
    EXPECT_TRUE(again.programBoxes.empty());
    EXPECT_EQ(ReadFileBytes(folder_ / "dopo.ico").size(), 766u);
}

INSTANTIATE_TEST_SUITE_P(Rows, SaveFaults, ::testing::ValuesIn(kSaveCases),
                         [](const ::testing::TestParamInfo<SaveCase>& p) { return CaseName(p.param.name); });

// ---- Selecting ----

class SelectFaults;

struct SelectCase {
    const char* name;
    // Makes the file; sets the folder the window opens in and the name selected.
    std::function<void(SelectFaults&)> prepare;
    // Done once the window has listed the file, before it is selected.
    std::function<void(SelectFaults&)> afterListing;
    const char* size;  // what the size label must show
    bool nameShown;    // the shell's name of the file is shown (it still exists)
};

void PrintTo(const SelectCase& row, std::ostream* out)
{
    *out << row.name;
}

class SelectFaults : public MainWindowTest, public ::testing::WithParamInterface<SelectCase> {
public:
    TempFolder temp_;
    std::string folder_ = temp_.Path();
    std::string file_;
    std::optional<FileHolder> holder_;

    void MakeFileOfSize(const std::string& name, LONGLONG size)
    {
        std::string path = temp_.AddFile(name);
        UniqueFile file(CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr));
        LARGE_INTEGER end;
        end.QuadPart = size;
        ASSERT_TRUE(SetFilePointerEx(file.get(), end, nullptr, FILE_BEGIN));
        ASSERT_TRUE(SetEndOfFile(file.get()));  // sparse where the file system allows it
        file_ = name;
    }

protected:
    void TearDown() override
    {
        holder_.reset();
        MainWindowTest::TearDown();
    }
};

const SelectCase kSelectCases[] = {
    {"an unreadable file",
     [](SelectFaults& t) {
         std::optional<std::string> folder = FixtureFolder("negato");
         if (!folder) {
             GTEST_SKIP() << kNoFixture;
             return;
         }
         t.folder_ = *folder;
         t.file_ = "segreto.txt";
         // Nobody may open it, while its neighbour of the same size opens.
         std::string path = t.folder_ + "\\" + t.file_;
         UniqueFile refused(CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                        OPEN_EXISTING, 0, nullptr));
         DWORD error = GetLastError();
         EXPECT_FALSE(refused) << path << " can be read";
         EXPECT_EQ(error, static_cast<DWORD>(ERROR_ACCESS_DENIED));
         EXPECT_EQ(Contents(t.folder_ + "\\leggibile.txt"), "dati\n");
     },
     nullptr, "5", true},  // nobody may read it, but the system tells its size
    {"a file deleted after listing",
     [](SelectFaults& t) {
         t.file_ = "svanito.txt";
         t.temp_.AddFile(t.file_, "dati");
     },
     [](SelectFaults& t) { ASSERT_TRUE(DeleteFileA((t.folder_ + "\\" + t.file_).c_str())); }, "-1", false},
    {"a file held open for writing",
     [](SelectFaults& t) {
         t.file_ = "occupato.txt";
         t.temp_.AddFile(t.file_, "dati");
     },
     [](SelectFaults& t) { t.holder_.emplace(t.folder_ + "\\" + t.file_); }, "4", true},
    {"a zero-byte file",
     [](SelectFaults& t) {
         t.file_ = "vuoto.txt";
         t.temp_.AddFile(t.file_);
     },
     nullptr, "0", true},
    // A 32-bit signed size would wrap to a negative number.
    {"a file of 2 GiB (sparse)", [](SelectFaults& t) { t.MakeFileOfSize("due.bin", 2147483648LL); }, nullptr,
     "2147483648", true},
    // The low 32 bits alone would say 1.
    {"a file of more than 4 GiB (sparse)", [](SelectFaults& t) { t.MakeFileOfSize("enorme.bin", 5368709121LL); },
     nullptr, "5368709121", true},
};

TEST_P(SelectFaults, TheSizeShownAndNoMessage)
{
    const SelectCase& row = GetParam();
    TableRow table(std::string("select ") + row.name,
                   std::string("size ") + Quoted(row.size) + (row.nameShown ? ", its name" : "") + "; no message");
    row.prepare(*this);
    if (IsSkipped())
        return;
    ASSERT_FALSE(HasFailure()) << "the situation could not be made";
    OpenWindow(folder_);
    if (row.afterListing)
        row.afterListing(*this);
    ASSERT_FALSE(HasFailure());

    std::string name, type, size;
    int messages = 0;
    {
        DialogWatcher watcher(form_->Handle());
        SelectFile(*form_, file_);
        name = WindowText(form_->lblDisplayName->Handle());
        type = WindowText(form_->lblTypeName->Handle());
        size = WindowText(form_->lblSize->Handle());
        PumpMessages();
        messages = watcher.Count();
    }
    table.Seen("size " + Quoted(size) + ", name " + Quoted(name) + ", type " + Quoted(type) + "; " +
               std::to_string(messages) + " messages");

    EXPECT_EQ(size, row.size);
    EXPECT_EQ(messages, 0);
    EXPECT_EQ(testing_support::Narrow(form_->FileListBox1->FileName()), folder_ + "\\" + file_);
    if (row.nameShown) {
        EXPECT_EQ(name, file_);
        // The shell's type name of the file, asked the same way.
        SHFILEINFOA info{};
        SHGetFileInfoA((folder_ + "\\" + file_).c_str(), 0, &info, sizeof info, SHGFI_TYPENAME);
        EXPECT_EQ(type, info.szTypeName);
        EXPECT_FALSE(type.empty());
        EXPECT_TRUE(form_->Image1->Picture().Icon().HasHandle());
    }
    EXPECT_TRUE(IsWindowEnabled(form_->Handle()));
}

INSTANTIATE_TEST_SUITE_P(Rows, SelectFaults, ::testing::ValuesIn(kSelectCases),
                         [](const ::testing::TestParamInfo<SelectCase>& p) { return CaseName(p.param.name); });

// ---- Entering folders and drives ----

class EnterFaults;

struct EnterCase {
    const char* name;
    // Sets the folder the window opens in.
    std::function<void(EnterFaults&)> prepare;
    // The user's attempt, on the open window.
    std::function<void(EnterFaults&)> enter;
    const char* vanished;  // a folder list item that is gone once the list is built again; nullptr: none
};

void PrintTo(const EnterCase& row, std::ostream* out)
{
    *out << row.name;
}

const FontDescription kControlFont{L"MS Sans Serif", -11, false, ANSI_CHARSET};

class EnterFaults : public MainWindowTest, public ::testing::WithParamInterface<EnterCase> {
public:
    TempFolder temp_;
    std::string start_ = temp_.Path();
    TDriveComboBox* drives_ = nullptr;  // a selector made from a table of the test's; owned by the window

    TDirectoryListBox& Folders() { return *form_->DirectoryListBox1; }
    TFileListBox& Files() { return *form_->FileListBox1; }

    // Opens the folder list's item `text` as the user does: selected, then Enter.
    void Open(const std::string& text)
    {
        const int index = IndexOfItem(Folders(), text);
        ASSERT_GE(index, 0) << text << " is not in the folder list";
        SendMessageA(Folders().Handle(), LB_SETCURSEL, static_cast<WPARAM>(index), 0);
        SendMessageA(Folders().Handle(), WM_KEYDOWN, VK_RETURN, 0);
    }

    // A drive selector in place of the window's own, made from `table`, moving the window's folder list.
    void ReplaceDriveSelector(const DriveTable& table)
    {
        HWND own = form_->DriveComboBox1->Handle();
        RECT place = RectInParent(own);
        ShowWindow(own, SW_HIDE);
        drives_ = form_->Create<TDriveComboBox>(form_, place, kControlFont, [table] { return table; });
        drives_->DirList = form_->DirectoryListBox1;
    }

    std::vector<std::string> FolderTexts() { return ListItems(Folders()); }
    std::vector<std::string> FileNames() { return ListItems(Files()); }
};

const EnterCase kEnterCases[] = {
    {"a deleted folder",
     [](EnterFaults& t) {
         t.temp_.AddFolder("svanita");
         t.temp_.AddFile("qui.txt");
     },
     [](EnterFaults& t) {
         ASSERT_TRUE(RemoveDirectoryA((t.temp_ / "svanita").c_str()));
         t.Open("svanita");
     },
     "svanita"},
    {"a folder without access",
     [](EnterFaults& t) {
         std::optional<std::string> folder = FixtureFolder("negato");
         if (!folder) {
             GTEST_SKIP() << kNoFixture;
             return;
         }
         t.start_ = *folder;
         // Nobody may enter it.
         std::string current = CurrentDirectory();
         BOOL entered = SetCurrentDirectoryA((t.start_ + "\\negata").c_str());
         DWORD error = GetLastError();
         EXPECT_FALSE(entered) << t.start_ << "\\negata can be entered";
         EXPECT_EQ(error, static_cast<DWORD>(ERROR_ACCESS_DENIED));
         SetCurrentDirectoryA(current.c_str());
     },
     [](EnterFaults& t) { t.Open("negata"); }, nullptr},
    {"a drive without a medium",
     [](EnterFaults& t) {
         t.temp_.AddFile("qui.txt");
         EXPECT_FALSE(GetLogicalDrives() & (DWORD{1} << ('q' - 'a'))) << "Q: exists here";
     },
     [](EnterFaults& t) {
         t.ReplaceDriveSelector({{'c', DRIVE_FIXED, L"", std::nullopt},
                                 {'q', DRIVE_CDROM, L"", std::nullopt},
                                 {'z', DRIVE_FIXED, L"", std::nullopt}});
         SendMessageA(t.drives_->Handle(), WM_CHAR, 'q', 0);  // its letter typed on the closed selector
         EXPECT_EQ(t.drives_->Drive(), 'q') << "the selector shows the drive chosen";
     },
     nullptr},
};

TEST_P(EnterFaults, NothingReportedAndTheListsStay)
{
    const EnterCase& row = GetParam();
    TableRow table(std::string("enter ") + row.name, "no message; both lists stay on their folder");
    row.prepare(*this);
    if (IsSkipped())
        return;
    ASSERT_FALSE(HasFailure()) << "the situation could not be made";
    OpenWindow(start_);
    table.Abbreviate(start_, "<start>");

    const std::string folder = testing_support::Narrow(Folders().Directory());
    std::vector<std::string> texts = FolderTexts();
    const std::vector<std::string> files = FileNames();
    int messages = 0;
    {
        DialogWatcher watcher(form_->Handle());
        row.enter(*this);
        PumpMessages();
        messages = watcher.Count();
    }
    table.Seen(std::to_string(messages) + " messages; folder list on " +
               testing_support::Narrow(Folders().Directory()) + " (" + std::to_string(Folders().Count()) +
               " items), file list on " + testing_support::Narrow(Files().Directory()) + " (" +
               std::to_string(Files().Count()) + " files)");

    EXPECT_EQ(messages, 0);
    EXPECT_EQ(Folders().Directory(), testing_support::Wide(folder));
    EXPECT_EQ(Files().Directory(), testing_support::Wide(folder));
    EXPECT_EQ(CurrentDirectory(), folder);
    EXPECT_EQ(FileNames(), files);
    if (row.vanished)
        texts.erase(std::remove(texts.begin(), texts.end(), row.vanished), texts.end());
    EXPECT_EQ(FolderTexts(), texts);
    // Built again on the same folder: its item is the one selected.
    ASSERT_GE(Folders().ItemIndex(), 0);
    EXPECT_EQ(Folders().Items()[static_cast<size_t>(Folders().ItemIndex())].path, Wide(folder));
    EXPECT_TRUE(IsWindowEnabled(form_->Handle()));
}

INSTANTIATE_TEST_SUITE_P(Rows, EnterFaults, ::testing::ValuesIn(kEnterCases),
                         [](const ::testing::TestParamInfo<EnterCase>& p) { return CaseName(p.param.name); });

// ---- A folder of 10,000 files ----

class LargeFolder : public MainWindowTest {};

TEST_F(LargeFolder, TenThousandFilesAreListedSortedWithoutAMessage)
{
    constexpr std::size_t kFiles = 10000;
    TableRow table("list 10,000 files in one folder", "10000 names, sorted regardless of case; no message");
    // Made on the host: under Wine each new name costs a search of the whole folder for the same name
    // in another case, so that making 10,000 files here would take most of a minute.
    std::optional<std::string> root = FixtureFolder("");
    if (!root)
        GTEST_SKIP() << kNoFixture;
    root->pop_back();  // the fixture's folder itself, without a trailing backslash
    const std::string folder = *root + "\\molti";
    std::vector<std::string> made;
    for (const Entry& entry : Listing(folder))
        made.push_back(entry.name);
    ASSERT_EQ(made.size(), kFiles) << folder;
    // Upper and lower case mixed: a byte order would put every "Beta" before "alfa".
    ASSERT_TRUE(Holds(made, "alfa0.txt") && Holds(made, "Beta7919.txt") && Holds(made, "GAMMA5838.txt"));

    OpenWindow(*root);
    TDirectoryListBox& folders = *form_->DirectoryListBox1;
    TFileListBox& files = *form_->FileListBox1;
    int messages = 0;
    {
        DialogWatcher watcher(form_->Handle());
        const int index = IndexOfItem(folders, "molti");
        ASSERT_GE(index, 0);
        SendMessageA(folders.Handle(), LB_SETCURSEL, static_cast<WPARAM>(index), 0);
        SendMessageA(folders.Handle(), WM_KEYDOWN, VK_RETURN, 0);
        PumpMessages();
        messages = watcher.Count();
    }
    const std::vector<std::string> listed = ListItems(files);
    int outOfOrder = 0;
    for (std::size_t i = 1; i < listed.size(); ++i)
        if (CompareStringA(LOCALE_USER_DEFAULT, NORM_IGNORECASE, listed[i - 1].c_str(), -1, listed[i].c_str(), -1) ==
            CSTR_GREATER_THAN)
            ++outOfOrder;
    table.Seen(std::to_string(listed.size()) + " names, " + std::to_string(outOfOrder) + " pairs out of order, first " +
               Quoted(listed.empty() ? "" : listed.front()) + ", last " + Quoted(listed.empty() ? "" : listed.back()) +
               "; " + std::to_string(messages) + " messages");

    EXPECT_EQ(files.Directory(), testing_support::Wide(folder));
    EXPECT_EQ(messages, 0);
    EXPECT_EQ(outOfOrder, 0);
    EXPECT_EQ(files.ItemIndex(), -1);
    std::vector<std::string> sortedListed = listed;
    std::sort(sortedListed.begin(), sortedListed.end());
    EXPECT_EQ(sortedListed, made) << "the list does not hold exactly the folder's files";
}

// ---- Two programs side by side ----

// The real exe, as the test command names it.
std::string ProgramPath()
{
    std::optional<std::string> exe = PathFromEnvironment("ZEFIROLO_EXE");
    if (!exe)
        throw std::runtime_error("ZEFIROLO_EXE does not name the program");
    return *exe;
}

struct Program {
    PROCESS_INFORMATION process{};
    HWND window = nullptr;
    ~Program()
    {
        if (process.hProcess) {
            if (WaitForSingleObject(process.hProcess, 0) == WAIT_TIMEOUT)
                TerminateProcess(process.hProcess, 1);
            CloseHandle(process.hThread);
            CloseHandle(process.hProcess);
        }
    }
};

TEST(TwoPrograms, RunSideBySideAndEachEndsWithExitCodeZero)
{
    TableRow table("run two programs side by side",
                   "two windows, each on its own folder; WM_CLOSE ends each with exit code 0");
    const std::string exe = ProgramPath();
    ASSERT_TRUE(Exists(exe)) << exe;
    TempFolder first, second;
    first.AddFile("primo.txt");
    second.AddFile("secondo.txt");
    const TempFolder* folders[] = {&first, &second};

    Program programs[2];
    for (int i = 0; i < 2; ++i) {
        std::string command = "\"" + exe + "\"";
        STARTUPINFOA startup{};
        startup.cb = sizeof startup;
        ASSERT_TRUE(CreateProcessA(exe.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                                   folders[i]->Path().c_str(), &startup, &programs[i].process))
            << "cannot start " << exe;
    }
    for (Program& program : programs) {
        const DWORD id = program.process.dwProcessId;
        EXPECT_TRUE(PumpUntil(
            [&] {
                program.window = FindVisibleTopWindow([&](HWND window) {
                    DWORD owner = 0;
                    GetWindowThreadProcessId(window, &owner);
                    return owner == id && WindowText(window) == kCaption;
                });
                return program.window != nullptr;
            },
            std::chrono::milliseconds(20000)))
            << "no window of process " << id;
    }
    ASSERT_FALSE(HasFailure());
    ASSERT_NE(programs[0].window, programs[1].window);

    // Each shows the folder it was started in, and only that one.
    std::vector<std::string> texts[2] = {ListBoxTextsIn(programs[0].window), ListBoxTextsIn(programs[1].window)};
    EXPECT_TRUE(Holds(texts[0], "primo.txt") && !Holds(texts[0], "secondo.txt"));
    EXPECT_TRUE(Holds(texts[1], "secondo.txt") && !Holds(texts[1], "primo.txt"));

    // The first closed; the second goes on; then the second closed.
    DWORD codes[2] = {STILL_ACTIVE, STILL_ACTIVE};
    bool secondAliveAfterFirst = false;
    for (int i = 0; i < 2; ++i) {
        PostMessageA(programs[i].window, WM_CLOSE, 0, 0);
        EXPECT_EQ(WaitForSingleObject(programs[i].process.hProcess, 20000), WAIT_OBJECT_0) << "program " << i;
        GetExitCodeProcess(programs[i].process.hProcess, &codes[i]);
        if (i == 0)
            secondAliveAfterFirst = WaitForSingleObject(programs[1].process.hProcess, 0) == WAIT_TIMEOUT &&
                                    IsWindow(programs[1].window) && IsWindowEnabled(programs[1].window);
    }
    table.Seen("2 windows; lists " + std::string(Holds(texts[0], "primo.txt") ? "primo.txt" : "?") + " / " +
               (Holds(texts[1], "secondo.txt") ? "secondo.txt" : "?") + "; second " +
               (secondAliveAfterFirst ? "went on" : "did NOT go on") + " after the first closed; exit codes " +
               std::to_string(codes[0]) + ", " + std::to_string(codes[1]));
    EXPECT_TRUE(secondAliveAfterFirst);
    EXPECT_EQ(codes[0], 0u);
    EXPECT_EQ(codes[1], 0u);
}

}  // namespace
