// The file list's search by typing: characters typed less than 500 ms apart form a prefix.
#pragma once

#include <cstdint>
#include <string>

class TypeAheadSearch {
public:
    static constexpr std::uint32_t kTimeoutMs = 500;

    struct Outcome {
        bool search = false;    // select the first item that begins with Prefix() (all items match "")
        bool consumed = false;  // the key goes no further
    };

    // One character message (a UTF-16 unit); `now` is a millisecond clock that may wrap around.
    Outcome Press(wchar_t character, std::uint32_t now);
    const std::wstring& Prefix() const { return prefix_; }
    // Whether a prefix is being typed at `now`: one was begun and its pause has not run out.
    bool Typing(std::uint32_t now) const { return started_ && !prefix_.empty() && now - last_ < kTimeoutMs; }

private:
    std::wstring prefix_;
    std::uint32_t last_ = 0;
    bool started_ = false;
};
