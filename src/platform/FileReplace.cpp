#include "platform/FileReplace.h"

#include <windows.h>

#include "platform/Errors.h"
#include "platform/Handles.h"

namespace {

// The folder part of a full wide path, with its trailing backslash.
std::wstring FolderOf(const std::wstring& path)
{
    return path.substr(0, path.find_last_of(L'\\') + 1);
}

// The wide form of a path with the long-path prefix: the temporary's name may make a path that the
// ANSI forms cannot reach (beside a target of 259 characters with a short name). The conversion is
// the one the ANSI forms make themselves, through the ANSI code page.
std::wstring LongPath(const std::string& path)
{
    int length = MultiByteToWideChar(CP_ACP, 0, path.c_str(), -1, nullptr, 0);
    std::wstring wide(static_cast<size_t>(length), L'\0');
    MultiByteToWideChar(CP_ACP, 0, path.c_str(), -1, wide.data(), length);
    DWORD size = GetFullPathNameW(wide.c_str(), 0, nullptr, nullptr);
    std::wstring full(size, L'\0');
    full.resize(GetFullPathNameW(wide.c_str(), size, full.data(), nullptr));
    if (full.rfind(L"\\\\", 0) == 0)
        return L"\\\\?\\UNC\\" + full.substr(2);  // \\server\share
    return L"\\\\?\\" + full;
}

// The file that an existing path names, through any symbolic link on the way: replacing the link
// itself would leave the file it names with its old bytes. The path itself where that cannot be told.
std::wstring FinalPath(const std::wstring& path)
{
    UniqueFile file(CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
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

// A new, empty file of a name nobody uses in `folder`; it is created shared with nobody.
UniqueFile CreateTemporaryIn(const std::wstring& folder, std::wstring& temporaryPath)
{
    DWORD seed = GetTickCount() ^ (GetCurrentProcessId() << 16);
    for (int attempt = 0; attempt < 100; ++attempt) {
        wchar_t name[16];
        wsprintfW(name, L"~zf%04X.tmp", static_cast<unsigned>((seed + static_cast<DWORD>(attempt)) & 0xFFFF));
        temporaryPath = folder + name;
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

// Removes the temporary file unless it has been put in place.
class TemporaryFile {
public:
    explicit TemporaryFile(std::wstring path) : path_(std::move(path)) {}
    ~TemporaryFile()
    {
        if (!path_.empty())
            DeleteFileW(path_.c_str());
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    const std::wstring& Path() const { return path_; }
    void Keep() { path_.clear(); }

private:
    std::wstring path_;
};

}  // namespace

void ReplaceFileContents(const std::string& path, std::span<const std::uint8_t> bytes)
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
        if (!ReplaceFileW(target.c_str(), temporary.Path().c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS,
                          nullptr, nullptr))
            throw EFCreateError(path);
    }
    temporary.Keep();
}
