// Putting data on the clipboard in several formats at once.
#pragma once

#include <windows.h>

#include <cstdint>
#include <vector>

#include "platform/Handles.h"

struct GlobalMemoryTraits {  // memory from GlobalAlloc, until the clipboard takes it
    using Handle = HGLOBAL;
    static Handle invalid() noexcept { return nullptr; }
    static void close(Handle h) noexcept { ::GlobalFree(h); }
};
using UniqueGlobalMemory = UniqueHandle<GlobalMemoryTraits>;

// The clipboard open for one scope, with `owner` as its owner. Raises Exception("Cannot open
// clipboard") where another program keeps it open.
class ClipboardOpening {
public:
    explicit ClipboardOpening(HWND owner);
    ~ClipboardOpening() { ::CloseClipboard(); }
    ClipboardOpening(const ClipboardOpening&) = delete;
    ClipboardOpening& operator=(const ClipboardOpening&) = delete;
};

struct ClipboardData {
    UINT format;
    std::vector<std::uint8_t> bytes;
};

// Empties the clipboard and puts each of `data` on it, owned by `owner`. Raises Exception when the
// clipboard cannot be opened or memory cannot be had; formats already put stay.
void PutOnClipboard(HWND owner, const std::vector<ClipboardData>& data);
