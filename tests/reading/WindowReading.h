// Reading windows by their messages, as another program of the desktop (a screen reader, an
// automation tool) reads them: texts in their wide form, which comes whole from any process, and
// narrowed to the code page they are shown in. Shared by the in-process tests and the outside probe.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace window_reading {

std::wstring Wide(const std::string& text, UINT codePage = CP_ACP);
std::string Narrow(const std::wstring& text, UINT codePage = CP_ACP);

// The window's whole text.
std::wstring WideWindowText(HWND window);
std::string ClassName(HWND window);
// The window's rectangle in its parent's client coordinates.
RECT RectInParent(HWND window);
// The texts of the list box `list`, in its order.
std::vector<std::wstring> WideListBoxTexts(HWND list);

}  // namespace window_reading
