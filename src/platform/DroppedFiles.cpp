/*
 * Wraps the shell calls by which a window accepts drops and reads a drop's first path.
 */
#include "platform/DroppedFiles.h"

#include "platform/LateBound.h"

void DropTraits::close(Handle h) noexcept
{
    late::DragFinish(h);
}

void AcceptDroppedFiles(HWND window)
{
    late::DragAcceptFiles(window, TRUE);
}

std::optional<std::wstring> FirstDroppedPath(HDROP drop)
{
    // Asked its length first: a path may be longer than MAX_PATH.
    const UINT length = late::DragQueryFileW(drop, 0, nullptr, 0);
    if (length == 0)
        return std::nullopt;
    // The length leaves out the terminator: 20 characters need room for 21, then shrink back to
    // 20.
    std::wstring path(length + 1, L'\0');
    const UINT copied = late::DragQueryFileW(drop, 0, path.data(), length + 1);
    path.resize(copied);
    return path;
}
