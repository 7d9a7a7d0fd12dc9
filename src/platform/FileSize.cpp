#include "platform/FileSize.h"

#include <windows.h>

#include "platform/Handles.h"
#include "platform/Paths.h"

std::optional<std::int64_t> FileSizeOf(const std::wstring& path)
{
    if (path.empty())
        return std::nullopt;
    const std::wstring callable = CallablePath(path);
    // The handle's size is the file's own, also while another handle is still writing it: a folder's
    // entry may be updated only when the writer closes the file.
    const UniqueFile file(CreateFileW(callable.c_str(), FILE_READ_ATTRIBUTES,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                      FILE_ATTRIBUTE_NORMAL, nullptr));
    LARGE_INTEGER bytes{};
    if (file && GetFileSizeEx(file.get(), &bytes))
        return bytes.QuadPart;
    WIN32_FILE_ATTRIBUTE_DATA attributes{};
    if (!GetFileAttributesExW(callable.c_str(), GetFileExInfoStandard, &attributes) ||
        (attributes.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
        return std::nullopt;
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(attributes.nFileSizeHigh) << 32 |
                                     attributes.nFileSizeLow);
}
