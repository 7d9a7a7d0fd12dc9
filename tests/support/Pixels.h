// Reading what is drawn: the pixels of a bitmap the test draws into, of a window as it shows, of a
// picture of the program's resources, and of an icon's colour image and mask.
#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <ostream>
#include <vector>

namespace testing_support {

// Pixels as COLORREF values (what GetSysColor gives), top row first.
struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<COLORREF> colours;

    COLORREF At(int x, int y) const { return colours[static_cast<size_t>(y * width + x)]; }
    bool operator==(const Pixels&) const = default;
};

// What `draw` puts into a `width` x `height` bitmap of 32 bits a pixel, filled with nothing before.
Pixels DrawnPixels(int width, int height, const std::function<void(HDC)>& draw);
// `area` of the window's client area as it shows once every paint waiting is done.
Pixels OnScreen(HWND window, RECT area);
// A bitmap resource of the program; empty when there is none.
Pixels ResourcePicture(const char* resource);

// The smallest rectangle holding every pixel other than `background`; empty (left >= right) when
// every pixel is the background.
RECT InkArea(const Pixels& pixels, COLORREF background);
// The first column from `from` on that holds a pixel other than `background`; -1 when none does.
int FirstInkColumn(const Pixels& pixels, int from, COLORREF background);

// An icon's colour image, 0x00RRGGBB per pixel, and its mask (true: transparent), top row first.
struct IconPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> rgb;
    std::vector<bool> transparent;

    bool operator==(const IconPicture&) const = default;
    // How many different colours the opaque pixels have.
    std::size_t OpaqueColours() const;
};

// What a failed comparison prints: the size and a summary of the pixels, enough to tell two pictures
// of one size apart and to see which of two known ones a picture is.
void PrintTo(const IconPicture& picture, std::ostream* out);

// An empty picture for no icon (null); throws when `icon` is not an icon or its bitmaps cannot be read.
IconPicture ReadIconPicture(HICON icon);

}  // namespace testing_support
