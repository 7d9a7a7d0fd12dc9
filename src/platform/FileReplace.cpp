#include "platform/FileReplace.h"

#include <windows.h>

#include "platform/Errors.h"
#include "platform/Handles.h"

namespace {

std::string FolderOf(const std::string& path)
{
    size_t slash = path.find_last_of("\\/");
    if (slash == std::string::npos)
        return ".";
    if (slash == 2 && path[1] == ':')
        return path.substr(0, 3);  // the root keeps its backslash
    return path.substr(0, slash);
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

// A new, empty file of a name nobody uses in `folder`; it is created shared with nobody.
UniqueFile CreateTemporaryBeside(const std::string& folder, std::string& temporaryPath)
{
    DWORD seed = GetTickCount() ^ (GetCurrentProcessId() << 16);
    for (int attempt = 0; attempt < 100; ++attempt) {
        char name[16];
        wsprintfA(name, "~zf%04X.tmp", static_cast<unsigned>((seed + static_cast<DWORD>(attempt)) & 0xFFFF));
        temporaryPath = folder + (folder.back() == '\\' ? "" : "\\") + name;
        UniqueFile file(CreateFileW(LongPath(temporaryPath).c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_NEW,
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
    explicit TemporaryFile(std::string path) : path_(std::move(path)) {}
    ~TemporaryFile()
    {
        if (!path_.empty())
            DeleteFileW(LongPath(path_).c_str());
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    const std::string& Path() const { return path_; }
    void Keep() { path_.clear(); }

private:
    std::string path_;
};

}  // namespace

void ReplaceFileContents(const std::string& path, std::span<const std::uint8_t> bytes)
{
    // A read-only file or a folder of that name is not replaced, as creating the file over it would fail.
    DWORD existing = GetFileAttributesA(path.c_str());
    if (existing != INVALID_FILE_ATTRIBUTES && (existing & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY)))
        throw EFCreateError(path);

    std::string temporaryPath;
    UniqueFile created = CreateTemporaryBeside(FolderOf(path), temporaryPath);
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

    if (!MoveFileExW(LongPath(temporary.Path()).c_str(), LongPath(path).c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        throw EFCreateError(path);
    temporary.Keep();
}
