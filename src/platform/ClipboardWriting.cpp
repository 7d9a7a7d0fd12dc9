#include "platform/ClipboardWriting.h"

#include <cstring>

#include "platform/Errors.h"

namespace {

UniqueGlobalMemory GlobalCopy(const std::vector<std::uint8_t>& bytes)
{
    UniqueGlobalMemory memory(GlobalAlloc(GMEM_MOVEABLE, bytes.size()));
    void* place = memory ? GlobalLock(memory.get()) : nullptr;
    if (!place)
        throw Exception(L"Out of memory");
    std::memcpy(place, bytes.data(), bytes.size());
    GlobalUnlock(memory.get());
    return memory;
}

}  // namespace

ClipboardOpening::ClipboardOpening(HWND owner)
{
    if (!OpenClipboard(owner))
        throw Exception(L"Cannot open clipboard");
}

void PutOnClipboard(HWND owner, const std::vector<ClipboardData>& data)
{
    // Every copy is made before the clipboard is opened: it stays open for as short a time as can be.
    std::vector<std::pair<UINT, UniqueGlobalMemory>> copies;
    for (const ClipboardData& item : data)
        copies.emplace_back(item.format, GlobalCopy(item.bytes));
    ClipboardOpening open(owner);
    EmptyClipboard();
    for (auto& [format, memory] : copies) {
        // The clipboard owns the memory once it takes it; memory it refuses stays ours to free.
        if (SetClipboardData(format, memory.get()))
            memory.release();
    }
}
