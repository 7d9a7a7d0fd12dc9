// A file's icon at a size other than the shell's large icon at the system's DPI, for a window on a
// monitor of another scale: asked of the file's icon handler, as the shell's own views ask it.
#pragma once

#include <windows.h>

#include <memory>
#include <string>

#include "platform/Handles.h"

// The icon of the file at the wide path `widePath` (plain or `\\?\`), `size` x `size` pixels, as the
// shell shows it: the icon handler's own drawing, or where the handler leaves it to its caller, the
// icon its location names, read at that size; where the handler gives none of that size, the file's
// icon in the shell's system image list of that size, where there is one. Else the handler's icon of
// its own size. None where the shell makes no item of the file (a path past MAX_PATH) or gives no icon
// for it.
UniqueIcon ShellIconAtSize(const std::wstring& widePath, int size);

// The same for several sizes of one file: the path is parsed, and its icon handler found and asked where
// the icon is, once, and each size is then extracted from that handler.
class ShellIcons {
public:
    explicit ShellIcons(const std::wstring& widePath);
    ~ShellIcons();
    ShellIcons(const ShellIcons&) = delete;
    ShellIcons& operator=(const ShellIcons&) = delete;

    UniqueIcon AtSize(int size) const;

private:
    struct Asked;
    std::unique_ptr<Asked> asked_;

    UniqueIcon HandlerIcon(int size) const;
};

// The width of the icon's image; 0 for a handle that is no icon.
int IconWidth(HICON icon);
