#include "lists/TypeAheadSearch.h"

TypeAheadSearch::Outcome TypeAheadSearch::Press(wchar_t character, std::uint32_t now)
{
    constexpr wchar_t kBackspace = L'\b';
    constexpr wchar_t kEnter = L'\r';
    constexpr wchar_t kEscape = L'\x1b';

    // Unsigned subtraction keeps the pause right across a wrap of the clock.
    if (!started_ || now - last_ >= kTimeoutMs)
        prefix_.clear();
    started_ = true;
    last_ = now;

    switch (character) {
    case kBackspace:
        if (!prefix_.empty())
            prefix_.pop_back();
        return {true, false};
    case kEnter:
    case kEscape:
        return {false, false};
    default:
        if (character < L' ')
            return {false, false};  // other control characters are no part of a name
        prefix_ += character;
        return {true, true};
    }
}
