#include "platform/FileReplace.h"

#include <windows.h>

#include <utility>

#include "platform/Errors.h"
#include "platform/Handles.h"
#include "platform/Paths.h"

bool PlatformReplaceStep(const wchar_t* target, const wchar_t* replacement, const wchar_t* backup)
{
    return ReplaceFileW(target, replacement, backup, REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr) != FALSE;
}

namespace {

// The folder part of a full wide path, with its trailing backslash.
std::wstring FolderOf(const std::wstring& path)
{
    return path.substr(0, path.find_last_of(L'\\') + 1);
}

// The path with the long-path prefix: the temporary's name may make a path longer than the plain
// forms reach (beside a target of 259 characters with a short name), and the user may choose one. The
// plain forms' rules (a relative path, "." and "..", "/") are applied as the platform applies them, up
// to the length it documents for them; a longer path, which the dialog hands back whole, is taken as it
// is written.
std::wstring LongPath(const std::wstring& path)
{
    std::wstring full = path;
    if (path.size() < MAX_PATH) {
        DWORD size = GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
        full.assign(size, L'\0');
        full.resize(GetFullPathNameW(path.c_str(), size, full.data(), nullptr));
    }
    return VerbatimPath(full);
}

// The file that an existing path names, through any symbolic link on the way: replacing the link
// itself would leave the file it names with its old bytes. The path itself where that cannot be told.
std::wstring FinalPath(const std::wstring& path)
{
    UniqueFile file(CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES,
                                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (!file)
        return path;
    constexpr DWORD kForm = FILE_NAME_NORMALIZED | VOLUME_NAME_DOS;
    DWORD size = GetFinalPathNameByHandleW(file.get(), nullptr, 0, kForm);
    std::wstring final(size, L'\0');
    DWORD length = size ? GetFinalPathNameByHandleW(file.get(), final.data(), size, kForm) : 0;
    if (length == 0 || length >= size)
        return path;
    final.resize(length);
    return final;
}

// A name of the program's own in `folder`: "~zf", four hex digits and `extension`.
std::wstring OwnName(const std::wstring& folder, DWORD number, const wchar_t* extension)
{
    wchar_t name[16];
    wsprintfW(name, L"~zf%04X.%s", static_cast<unsigned>(number & 0xFFFF), extension);
    return folder + name;
}

DWORD NameSeed()
{
    return GetTickCount() ^ (GetCurrentProcessId() << 16);
}

bool Exists(const std::wstring& path)
{
    return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// A new, empty file of a name nobody uses in `folder`; it is created shared with nobody.
UniqueFile CreateTemporaryIn(const std::wstring& folder, std::wstring& temporaryPath)
{
    DWORD seed = NameSeed();
    for (DWORD attempt = 0; attempt < 100; ++attempt) {
        temporaryPath = OwnName(folder, seed + attempt, L"tmp");
        UniqueFile file(CreateFileW(temporaryPath.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                    FILE_ATTRIBUTE_NORMAL, nullptr));
        if (file)
            return file;
        if (GetLastError() != ERROR_FILE_EXISTS && GetLastError() != ERROR_ALREADY_EXISTS)
            break;
    }
    temporaryPath.clear();
    return UniqueFile();
}

// A name that no file in `folder` has, for the replaced file while the new one takes its place; empty
// when none was found.
std::wstring UnusedBackupNameIn(const std::wstring& folder)
{
    DWORD seed = NameSeed();
    for (DWORD attempt = 0; attempt < 100; ++attempt) {
        std::wstring path = OwnName(folder, seed + attempt, L"bak");
        if (!Exists(path) && GetLastError() == ERROR_FILE_NOT_FOUND)
            return path;
    }
    return {};
}

// Removes the temporary file unless it has been put in place.
class TemporaryFile {
public:
    explicit TemporaryFile(std::wstring path) : path_(std::move(path)) {}
    ~TemporaryFile()
    {
        if (path_.empty())
            return;
        // A failed replace may have given it the replaced file's attributes, read-only among them.
        SetFileAttributesW(path_.c_str(), FILE_ATTRIBUTE_NORMAL);
        DeleteFileW(path_.c_str());
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    const std::wstring& Path() const { return path_; }
    void Keep() { path_.clear(); }

private:
    std::wstring path_;
};

// After a failed replace, makes sure that a whole file stands at the target's name: the replaced one
// when the replace left it under the backup name (moved back), else the new one. True when the new
// bytes are there after all. The backup is removed once the target stands, and kept when nothing else
// holds the replaced bytes.
bool RecoverFromFailedReplace(const std::wstring& target, const std::wstring& replacement, const std::wstring& backup)
{
    bool targetStands = Exists(target);
    if (!targetStands && Exists(backup))
        targetStands = MoveFileExW(backup.c_str(), target.c_str(), MOVEFILE_WRITE_THROUGH) != FALSE;
    bool newBytesStand = false;
    if (!targetStands && Exists(replacement))
        targetStands = newBytesStand =
            MoveFileExW(replacement.c_str(), target.c_str(), MOVEFILE_WRITE_THROUGH) != FALSE;
    if (targetStands && Exists(backup)) {
        SetFileAttributesW(backup.c_str(), FILE_ATTRIBUTE_NORMAL);
        DeleteFileW(backup.c_str());
    }
    return newBytesStand;
}

}  // namespace

void ReplaceFileContents(const std::wstring& path, std::span<const std::uint8_t> bytes, ReplaceStep replace)
{
    std::wstring target = LongPath(path);
    // A read-only file or a folder of that name is not replaced, as creating the file over it would fail.
    DWORD existing = GetFileAttributesW(target.c_str());
    if (existing != INVALID_FILE_ATTRIBUTES && (existing & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY)))
        throw EFCreateError(path);
    if (existing != INVALID_FILE_ATTRIBUTES)
        target = FinalPath(target);

    std::wstring temporaryPath;
    UniqueFile created = CreateTemporaryIn(FolderOf(target), temporaryPath);
    if (!created)
        throw EFCreateError(path);
    TemporaryFile temporary(temporaryPath);
    // Made after the guard, so closed before it removes the file: a file still open, and shared with
    // nobody, cannot be removed.
    UniqueFile file = std::move(created);

    DWORD written = 0;
    BOOL wrote = WriteFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    if (!wrote || written != bytes.size() || !FlushFileBuffers(file.get()))
        throw EWriteError();
    file.reset();

    if (existing == INVALID_FILE_ATTRIBUTES) {
        if (!MoveFileExW(temporary.Path().c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
            throw EFCreateError(path);
    } else {
        // A file another program holds is refused before the replace is tried: the platform's replace
        // can fail half-way there and leave a file of its own behind (seen under Wine).
        if (!UniqueFile(CreateFileW(target.c_str(), GENERIC_WRITE | DELETE,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                    FILE_FLAG_BACKUP_SEMANTICS, nullptr)))
            throw EFCreateError(path);
        // The replaced file's attributes go with the new bytes (a hidden icon stays hidden): the
        // platform's replace keeps them, and its security, on Windows, though not under Wine.
        SetFileAttributesW(temporary.Path().c_str(), existing);
        // The replaced file goes to a backup name of the program's own while the new one takes its
        // place: without one, a replace that fails half-way leaves the target gone, or under a name
        // nobody knows, and the new bytes only in the temporary file.
        std::wstring backup = UnusedBackupNameIn(FolderOf(target));
        if (backup.empty())
            throw EFCreateError(path);
        if (!replace(target.c_str(), temporary.Path().c_str(), backup.c_str())) {
            if (!RecoverFromFailedReplace(target, temporary.Path(), backup))
                throw EFCreateError(path);
        } else {
            DeleteFileW(backup.c_str());  // the replaced bytes, no longer wanted
        }
    }
    temporary.Keep();
}
