// The baseline of the start-up measure: a program that opens one empty window and waits.
#include <windows.h>

static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // The quit message makes GetMessageA return 0, which ends the loop in WinMain.
    if (message == WM_DESTROY)
        PostQuitMessage(0);
    return DefWindowProcA(window, message, wParam, lParam);
}

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int show)
{
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = instance;
    // A system brush belongs to Windows and needs no deletion.
    windowClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    windowClass.lpszClassName = "MinimalWindow";
    RegisterClassA(&windowClass);
    HWND window = CreateWindowExA(0, "MinimalWindow", "Minimal window", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT,
                                  CW_USEDEFAULT, 385, 299, nullptr, nullptr, instance, nullptr);
    ShowWindow(window, show);
    // Sends the pending paint straight to WindowProc, so the first painting does not wait for the
    // message loop.
    UpdateWindow(window);
    MSG message;
    // Comparing with 0 also ends the loop on the error result, -1.
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return 0;
}
