// Writing a whole file so that it is never seen half-written: the bytes go to a new file beside the
// target, which then takes the target's place in one step. On any failure the target is left as it
// was and nothing is left behind.
#pragma once

#include <cstdint>
#include <span>
#include <string>

// Throws EFCreateError(path) when the file cannot be created or replaced, EWriteError when fewer bytes
// reached the disk than were written.
void ReplaceFileContents(const std::string& path, std::span<const std::uint8_t> bytes);
