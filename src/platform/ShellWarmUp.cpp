#include "platform/ShellWarmUp.h"

#include "platform/ComApartment.h"
#include "platform/LateBound.h"
#include "platform/ShellFileInfo.h"

namespace {

// Draws `icon` once off screen, as the window draws a captured icon: the first picture with an alpha
// channel that a process draws costs several times a later one.
void DrawnOnce(HICON icon)
{
    if (!icon)
        return;
    UniqueMemoryDc dc(CreateCompatibleDC(nullptr));
    if (!dc)
        return;
    const BITMAPINFOHEADER header{sizeof header, 32, -32, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    UniqueBitmap canvas(
        CreateDIBSection(dc.get(), reinterpret_cast<const BITMAPINFO*>(&header), DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!canvas)
        return;
    const ScopedSelectObject selected(dc.get(), canvas.get());
    DrawIconEx(dc.get(), 0, 0, icon, 0, 0, 0, nullptr, DI_NORMAL);
}

// Whether the full plain path `folder` is on a drive of this machine that answers at once: a network
// folder or a removable medium could keep the window's end waiting for the thread.
bool OnFixedDrive(const std::wstring& folder)
{
    if (folder.size() < 2 || folder[1] != L':')
        return false;
    const UINT type = GetDriveTypeW(folder.substr(0, 2).append(L"\\").c_str());
    return type == DRIVE_FIXED || type == DRIVE_RAMDISK;
}

// Asks the shell of a folder by its attributes alone, touching no disk: its icon cache and the
// folders' registrations are loaded all the same.
void AskedByAttributes()
{
    SHFILEINFOW info{};
    const DWORD_PTR found =
        late::SHGetFileInfoW(L"cartella", FILE_ATTRIBUTE_DIRECTORY, &info, sizeof info,
                             SHGFI_ICON | SHGFI_DISPLAYNAME | SHGFI_TYPENAME | SHGFI_USEFILEATTRIBUTES);
    const UniqueIcon icon(info.hIcon);  // a failed query may leave one too
    if (found)
        DrawnOnce(icon.get());
}

}  // namespace

void ShellWarmUp::Start(const std::wstring& folder)
{
    if (Started())
        return;
    folder_ = folder;
    thread_.reset(CreateThread(nullptr, 0, Ask, this, 0, nullptr));
}

DWORD WINAPI ShellWarmUp::Ask(void* warmUp) noexcept
{
    try {
        const ComApartment apartment;  // as the window's thread: the icon handlers are COM objects
        const std::wstring& folder = static_cast<const ShellWarmUp*>(warmUp)->folder_;
        if (!OnFixedDrive(folder)) {
            AskedByAttributes();
            return 0;
        }
        ShellFileInfo info;
        QueryShellFileInfo(folder, info);
        DrawnOnce(info.icon.get());
    } catch (...) {
        // Nothing is lost: the first click asks the shell itself.
    }
    return 0;
}
