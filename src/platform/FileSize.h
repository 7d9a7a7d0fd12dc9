// The size of a file as the file system reports it, whoever else has the file open.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The size in bytes of the file at the full wide path `path` (plain or in the `\\?\` form). A file
// another program holds open for writing, with no sharing, still has its size: it is read through a
// handle that asks for the file's attributes alone, which no sharing mode refuses, and where no such
// handle opens, from the file's attributes. None where the system gives no size (the file is gone, or
// its attributes cannot be read).
std::optional<std::int64_t> FileSizeOf(const std::wstring& path);
