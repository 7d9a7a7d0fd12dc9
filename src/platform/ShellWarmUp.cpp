#include "platform/ShellWarmUp.h"

#include "platform/ComApartment.h"
#include "platform/ShellFileInfo.h"

namespace {

// Draws `icon` once off screen, as the window draws a captured icon: the first picture with an alpha
// channel that a process draws costs several times a later one.
void DrawnOnce(HICON icon)
{
    if (!icon)
        return;
    UniqueMemoryDc dc(CreateCompatibleDC(nullptr));
    const BITMAPINFOHEADER header{sizeof header, 32, -32, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    UniqueBitmap canvas(
        CreateDIBSection(dc.get(), reinterpret_cast<const BITMAPINFO*>(&header), DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!dc || !canvas)
        return;
    const ScopedSelectObject selected(dc.get(), canvas.get());
    DrawIconEx(dc.get(), 0, 0, icon, 0, 0, 0, nullptr, DI_NORMAL);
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
        ShellFileInfo info;
        QueryShellFileInfo(static_cast<const ShellWarmUp*>(warmUp)->folder_, info);
        DrawnOnce(info.icon.get());
    } catch (...) {
        // Nothing is lost: the first click asks the shell itself.
    }
    return 0;
}
