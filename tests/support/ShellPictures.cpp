/*
 * Asks the shell for a file's icon index and takes the icon at that index from a system image list
 * of the wanted size. ShellPicture goes through the IImageList interface and returns drawn pixels;
 * ShellIconOfSize returns the icon itself, and takes the standard small and large sizes straight
 * from SHGetFileInfo. Both give an empty result where there is no icon to be had.
 */
#include "ShellPictures.h"

#include <commctrl.h>
#include <commoncontrols.h>
#include <shellapi.h>
#include <shlobj.h>

#include "platform/Handles.h"

namespace testing_support {

namespace {

// IID_IImageList, which the import libraries do not hold.
constexpr IID kImageListInterface = {0x46eb5926, 0x582e, 0x4017, {0x9f, 0xdf, 0xe8, 0x99, 0x8d, 0xaa, 0x09, 0x50}};

// The system image list whose icons are `size` pixels; none where there is no such list. The shell's
// own: borrowed, never released.
IImageList* SystemImageListOf(int size)
{
    // The lists' sizes follow the display's settings, so each list is measured instead of being
    // taken for 32 or 48.
    for (int list : {SHIL_LARGE, SHIL_EXTRALARGE}) {
        IImageList* images = nullptr;
        int width = 0, height = 0;
        if (SUCCEEDED(SHGetImageList(list, kImageListInterface, reinterpret_cast<void**>(&images))) && images &&
            SUCCEEDED(images->GetIconSize(&width, &height)) && width == size)
            return images;
    }
    return nullptr;
}

}  // namespace

Pixels ShellPicture(const std::wstring& path, int size)
{
    SHFILEINFOW info{};
    if (!SHGetFileInfoW(path.c_str(), 0, &info, sizeof info, SHGFI_SYSICONINDEX))
        return {};
    IImageList* images = SystemImageListOf(size);
    HICON icon = nullptr;
    if (!images || FAILED(images->GetIcon(info.iIcon, ILD_TRANSPARENT, &icon)))
        return {};
    // GetIcon makes a new icon, which its caller has to destroy.
    const UniqueIcon owned(icon);
    return DrawnPixels(size, size, [&](HDC dc) {
        RECT all{0, 0, size, size};
        FillRect(dc, &all, GetSysColorBrush(COLOR_BTNFACE));
        DrawIconEx(dc, 0, 0, owned.get(), size, size, 0, nullptr, DI_NORMAL);
    });
}

UniqueIcon ShellIconOfSize(const std::string& path, int size)
{
    SHFILEINFOA info{};
    if (size == ::GetSystemMetrics(SM_CXSMICON) || size == ::GetSystemMetrics(SM_CXICON)) {
        const UINT which = size == ::GetSystemMetrics(SM_CXICON) ? SHGFI_LARGEICON : SHGFI_SMALLICON;
        ::SHGetFileInfoA(path.c_str(), 0, &info, sizeof info, SHGFI_ICON | which);
        // info starts zeroed, so a call that fails leaves a null icon here.
        return UniqueIcon(info.hIcon);
    }
    if (!::SHGetFileInfoA(path.c_str(), 0, &info, sizeof info, SHGFI_SYSICONINDEX))
        return UniqueIcon();
    for (int list : {SHIL_EXTRALARGE, SHIL_JUMBO}) {
        // An IImageList pointer also serves as an HIMAGELIST, so the same shell call feeds the
        // ImageList functions.
        HIMAGELIST images = nullptr;
        int width = 0, height = 0;
        if (SUCCEEDED(::SHGetImageList(list, kImageListInterface, reinterpret_cast<void**>(&images))) && images &&
            ::ImageList_GetIconSize(images, &width, &height) && width == size)
            return UniqueIcon(::ImageList_GetIcon(images, info.iIcon, ILD_TRANSPARENT));
    }
    return UniqueIcon();
}

}  // namespace testing_support
