#include "main/ShellWarmUp.h"

#include <utility>

#include "platform/ComApartment.h"
#include "platform/Handles.h"
#include "platform/LateBound.h"
#include "platform/ShellFileInfo.h"

namespace {

// Draws `icon` once off screen, as the window draws a captured icon: the first picture with an alpha
// channel that a process draws costs several times a later one.
bool DrawnOnce(HICON icon)
{
    if (!icon)
        return false;
    UniqueMemoryDc dc(CreateCompatibleDC(nullptr));
    if (!dc)
        return false;
    const BITMAPINFOHEADER header{sizeof header, 32, -32, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    UniqueBitmap canvas(
        CreateDIBSection(dc.get(), reinterpret_cast<const BITMAPINFO*>(&header), DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!canvas)
        return false;
    const ScopedSelectObject selected(dc.get(), canvas.get());
    return DrawIconEx(dc.get(), 0, 0, icon, 0, 0, 0, nullptr, DI_NORMAL) != FALSE;
}

// Whether the full plain path `folder` is on a drive of this machine that answers at once.
bool OnFixedDrive(const std::wstring& folder)
{
    if (folder.size() < 2 || folder[1] != L':')
        return false;
    const UINT type = GetDriveTypeW(folder.substr(0, 2).append(L"\\").c_str());
    return type == DRIVE_FIXED || type == DRIVE_RAMDISK;
}

// Asks the shell of a folder by its attributes alone, touching no disk: its icon cache and the
// folders' registrations are loaded all the same.
std::optional<std::wstring> AskedByAttributes()
{
    SHFILEINFOW info{};
    const DWORD_PTR found =
        late::SHGetFileInfoW(L"cartella", FILE_ATTRIBUTE_DIRECTORY, &info, sizeof info,
                             SHGFI_ICON | SHGFI_DISPLAYNAME | SHGFI_TYPENAME | SHGFI_USEFILEATTRIBUTES);
    const UniqueIcon icon(info.hIcon);  // a failed query may leave one too
    if (!found || !DrawnOnce(icon.get()))
        return std::nullopt;
    return info.szDisplayName;
}

// The safe end of a process one of whose threads may be stalled inside the shell. ExitProcess, which
// the C runtime calls once WinMain returns, ends the other threads where they stand and then runs
// every DLL's detach code, which may wait for a lock the stalled thread holds: the process would hang
// at its very end. TerminateProcess runs no DLL's code; TerminateThread would leave whatever the
// thread held (the heap's lock, the loader's) for the rest of the process. The window has closed and
// every file the program writes has been written and closed: nothing is lost.
void EndTheProcess()
{
    TerminateProcess(GetCurrentProcess(), 0);
}

}  // namespace

ShellWarmUp::ShellWarmUp() : ShellWarmUp(AskTheShellOf, EndTheProcess) {}

ShellWarmUp::ShellWarmUp(Ask ask, EndProcess endProcess) : ask_(std::move(ask)), endProcess_(std::move(endProcess)) {}

ShellWarmUp::~ShellWarmUp()
{
    if (thread_ && !thread_.EndedWithin(kEndWait))
        endProcess_();
}

void ShellWarmUp::Start(const std::wstring& folder)
{
    if (Started())
        return;
    answered_ = std::make_shared<Answered>();
    try {
        thread_ = Thread([folder, ask = ask_, answered = answered_] {
            const ComApartment apartment;  // as the window's thread: the icon handlers are COM objects
            if (std::optional<std::wstring> answer = ask(folder)) {
                answered->displayName = std::move(*answer);
                answered->given.store(true, std::memory_order_release);
            }
        });
    } catch (const std::exception&) {
        // No thread: the first click asks the shell itself.
    }
}

std::optional<std::wstring> ShellWarmUp::Answer() const
{
    if (!answered_ || !answered_->given.load(std::memory_order_acquire))
        return std::nullopt;
    return answered_->displayName;
}

std::optional<std::wstring> ShellWarmUp::AskTheShellOf(const std::wstring& folder)
{
    if (!OnFixedDrive(folder))
        return AskedByAttributes();
    ShellFileInfo info;
    if (!QueryShellFileInfo(folder, info) || !DrawnOnce(info.icon.get()))
        return std::nullopt;
    return std::wstring(info.szDisplayName);
}
