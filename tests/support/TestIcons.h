// Icons drawn by the test, of a size and colour it chooses.
#pragma once

#include <windows.h>

namespace testing_support {

// `width` x `height`: a filled square of `colour` with a transparent border of one pixel.
HICON MakeTestIcon(int width, int height, COLORREF colour);

}  // namespace testing_support
