// The one way the program makes a thread. A thread owns its work and everything the work holds, so
// that it never reads what its starter has let go: whoever started it may wait for it with a bound,
// or let it run on.
#pragma once

#include <windows.h>

#include <functional>
#include <future>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/Handles.h"

class Thread {
public:
    Thread() noexcept = default;
    // Starts `work` on a new thread. An error that leaves `work` ends with the thread, told to no one:
    // work whose errors matter hands them over itself (see StartedOnThread). Raises an Exception
    // where no thread can be made.
    explicit Thread(std::function<void()> work);

    explicit operator bool() const noexcept { return static_cast<bool>(handle_); }

    // Waits up to `milliseconds` for the thread's end, and meanwhile handles the messages of the
    // calling thread, as a thread that owns windows must: a thread that sends one of them a message,
    // as the shell may, would otherwise wait for the waiter. Whether the thread has ended.
    bool EndedWithin(DWORD milliseconds) const noexcept;

    // The thread's end is not waited for when its owner goes: it runs on, on what it owns.

private:
    static DWORD WINAPI Run(void* work) noexcept;

    UniqueHandle<ThreadHandleTraits> handle_;
};

// Runs `work` on a thread of its own: the future gives its result or raises its error. The future's
// end does not wait for the thread.
template <class Work>
auto StartedOnThread(Work work) -> std::future<std::invoke_result_t<Work&>>
{
    using Result = std::invoke_result_t<Work&>;
    auto task = std::make_shared<std::packaged_task<Result()>>(std::move(work));
    std::future<Result> result = task->get_future();
    Thread([task] { (*task)(); });
    return result;
}
