// Another program holding a file open, as a program the user runs beside this one may.
#pragma once

#include <windows.h>

#include <string>

namespace testing_support {

// A program of its own (file_holder.exe, beside the test) holding `path` open for writing with no
// sharing, until destroyed.
class FileHolder {
public:
    explicit FileHolder(const std::string& path);
    ~FileHolder();
    FileHolder(const FileHolder&) = delete;
    FileHolder& operator=(const FileHolder&) = delete;

private:
    void End();

    PROCESS_INFORMATION process_{};
};

}  // namespace testing_support
