// The shell asked ahead of the first click, on a thread of its own: the window's end waits for that
// thread a bounded time, handling the window thread's messages meanwhile, and ends the process
// regardless once the bound has passed (a shell that stalls on a network folder or a hanging handler).
#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "main/ShellWarmUp.h"
#include "platform/Handles.h"

namespace {

// The time a warm-up's end took, and whether it ended the process.
struct End {
    ULONGLONG milliseconds = 0;
    bool endedTheProcess = false;
};

// Starts a warm-up whose thread runs `ask`, and ends it at once.
End EndOfAWarmUpAsking(ShellWarmUp::Ask ask)
{
    End end;
    std::optional<ShellWarmUp> warmUp(std::in_place, std::move(ask), [&] { end.endedTheProcess = true; });
    warmUp->Start(L"C:\\");
    const ULONGLONG start = GetTickCount64();
    warmUp.reset();
    end.milliseconds = GetTickCount64() - start;
    return end;
}

TEST(ShellWarmUpEnd, AStalledShellIsWaitedForABoundedTimeAndThenTheProcessEnds)
{
    // Stands for a shell that does not return: released only once the test has seen the end.
    const auto release = std::make_shared<UniqueFile>(CreateEventW(nullptr, TRUE, FALSE, nullptr));
    ASSERT_TRUE(*release);
    const End end = EndOfAWarmUpAsking([release](const std::wstring&) {
        WaitForSingleObject(release->get(), INFINITE);
        return std::optional<std::wstring>();
    });
    SetEvent(release->get());
    EXPECT_TRUE(end.endedTheProcess) << "the end went on while the thread was still inside the shell";
    EXPECT_GE(end.milliseconds, ShellWarmUp::kEndWait - 100);
    EXPECT_LT(end.milliseconds, ShellWarmUp::kEndWait + 1500) << "the end waited without its bound";
}

TEST(ShellWarmUpEnd, AThreadThatSendsTheWindowsThreadAMessageIsAnsweredAndEndsWithinTheWait)
{
    // The shell may send a window of the asking program a message and wait for its answer: the end
    // answers it while it waits, so the thread ends and the process need not be ended.
    HWND window = CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    ASSERT_TRUE(window);
    const End end = EndOfAWarmUpAsking([window](const std::wstring&) {
        Sleep(200);  // the end is waiting by now
        DWORD_PTR answer = 0;
        SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_NORMAL, 5000, &answer);
        return std::optional<std::wstring>();
    });
    DestroyWindow(window);
    EXPECT_FALSE(end.endedTheProcess) << "the message went unanswered until the wait's bound";
    EXPECT_LT(end.milliseconds, ShellWarmUp::kEndWait);
}

TEST(ShellWarmUpEnd, AThreadAlreadyEndedIsNotWaitedFor)
{
    const End end = EndOfAWarmUpAsking([](const std::wstring&) { return std::optional<std::wstring>(); });
    EXPECT_FALSE(end.endedTheProcess);
    EXPECT_LT(end.milliseconds, 1000u);
}

}  // namespace
