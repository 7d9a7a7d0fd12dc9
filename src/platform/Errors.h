// Error objects of the program. Each carries the text that the application's error display shows;
// they are thrown where a failure is found and caught only where the application dispatches messages.
#pragma once

#include <exception>
#include <string>

class Exception : public std::exception {
public:
    explicit Exception(std::string message) : message_(std::move(message)) {}
    const std::string& Message() const noexcept { return message_; }
    const char* what() const noexcept override { return message_.c_str(); }

private:
    std::string message_;
};

// Ends an operation without telling the user anything.
class EAbort : public Exception {
public:
    EAbort() : Exception("Operation aborted") {}
};

// A picture that cannot be turned into what was asked of it.
class EInvalidGraphic : public Exception {
public:
    using Exception::Exception;
};

// A file that cannot be created or replaced.
class EFCreateError : public Exception {
public:
    explicit EFCreateError(const std::string& path) : Exception("Cannot create file " + path) {}
};

// Fewer bytes reached the file than were written.
class EWriteError : public Exception {
public:
    EWriteError() : Exception("Stream write error") {}
};

// The text the error display shows for a message: a period is added when the last character sorts
// after it, so that a message ending in a name or path still reads as a sentence.
inline std::string DisplayText(std::string message)
{
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.')
        message += '.';
    return message;
}
