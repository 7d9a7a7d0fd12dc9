#include "platform/Thread.h"

#include "platform/Errors.h"

Thread::Thread(std::function<void()> work)
{
    auto owned = std::make_unique<std::function<void()>>(std::move(work));
    handle_.reset(CreateThread(nullptr, 0, Run, owned.get(), 0, nullptr));
    if (!handle_)
        throw Exception(L"Cannot start a thread");
    owned.release();  // the thread's own now
}

DWORD WINAPI Thread::Run(void* work) noexcept
{
    const std::unique_ptr<std::function<void()>> owned(static_cast<std::function<void()>*>(work));
    try {
        (*owned)();
    } catch (...) {
        // Nobody waits for what a thread raises: work that has a result hands over its errors itself.
    }
    return 0;
}

bool Thread::EndedWithin(DWORD milliseconds) const noexcept
{
    if (!handle_)
        return true;
    const ULONGLONG deadline = GetTickCount64() + milliseconds;
    HANDLE thread = handle_.get();
    for (;;) {
        const ULONGLONG now = GetTickCount64();
        const DWORD left = now < deadline ? static_cast<DWORD>(deadline - now) : 0;
        const DWORD woken = MsgWaitForMultipleObjects(1, &thread, FALSE, left, QS_ALLINPUT);
        if (woken == WAIT_OBJECT_0)
            return true;
        if (woken != WAIT_OBJECT_0 + 1)
            return WaitForSingleObject(thread, 0) == WAIT_OBJECT_0;  // the time is up, or the wait failed
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            if (message.message == WM_QUIT) {
                // The loop's own: put back for it once the wait is over.
                const bool ended = EndedWithin(left);
                PostQuitMessage(static_cast<int>(message.wParam));
                return ended;
            }
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
}
