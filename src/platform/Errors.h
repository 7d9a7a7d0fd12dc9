// Error objects of the program. Each carries the text that the application's error display shows, in
// UTF-16, the form the display takes, so that a path in any script keeps its own letters; they are
// thrown where a failure is found and caught only where the application dispatches messages.
#pragma once

#include <exception>
#include <string>

#include "platform/Utf8.h"

class Exception : public std::exception {
public:
    explicit Exception(std::wstring message) : message_(std::move(message)), utf8_(Utf8FromWide(message_)) {}
    const std::wstring& Message() const noexcept { return message_; }
    // The message in UTF-8, for what reads it as any standard error's (a test's report of an error).
    const char* what() const noexcept override { return utf8_.c_str(); }

private:
    std::wstring message_;
    std::string utf8_;
};

// Ends an operation without telling the user anything.
class EAbort : public Exception {
public:
    EAbort() : Exception(L"Operation aborted") {}
};

// A picture that cannot be turned into what was asked of it.
class EInvalidGraphic : public Exception {
public:
    using Exception::Exception;
};

// A file that cannot be created or replaced; the path as the user chose it.
class EFCreateError : public Exception {
public:
    explicit EFCreateError(const std::wstring& path) : Exception(L"Cannot create file " + path) {}
};

// Fewer bytes reached the file than were written.
class EWriteError : public Exception {
public:
    EWriteError() : Exception(L"Stream write error") {}
};

// The text the error display shows for a message: a period is added when the last character sorts
// after it, so that a message ending in a name or path still reads as a sentence.
inline std::wstring DisplayText(std::wstring message)
{
    if (!message.empty() && message.back() > L'.')
        message += L'.';
    return message;
}
