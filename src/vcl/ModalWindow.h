// The program's part in a modal box or dialog that the platform runs for it (a message box, the Save As
// dialog). The box disables its owner, the application window, and enables it again before it is
// destroyed; the program's other windows are this scope's to disable and, in the same order, to enable
// again before the box goes: a box that goes while the program's windows are disabled makes Windows
// activate some other program's window.
#pragma once

#include <windows.h>

#include <vector>

class ModalWindowScope {
public:
    // For a box about to be run with `owner` as its owner window.
    explicit ModalWindowScope(HWND owner);
    ~ModalWindowScope();
    ModalWindowScope(const ModalWindowScope&) = delete;
    ModalWindowScope& operator=(const ModalWindowScope&) = delete;

    // Told by the owner's window procedure when the owner is enabled: the box it owns is ending.
    static void OwnerEnabled(HWND owner);

private:
    static LRESULT CALLBACK WatchBoxes(int code, WPARAM wParam, LPARAM lParam) noexcept;
    static BOOL CALLBACK DisableOne(HWND window, LPARAM self) noexcept;
    void EnableOthers();

    HWND owner_;
    HWND box_ = nullptr;  // the first window made with owner_ as its owner while the scope lasts
    HWND focus_;
    std::vector<HWND> disabled_;
    ModalWindowScope* outer_;  // the scope of a box still open under this one
    HHOOK hook_ = nullptr;     // the outermost scope's: one hook serves them all
    static inline ModalWindowScope* innermost_ = nullptr;
};
