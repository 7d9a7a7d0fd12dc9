// What a volume tells about itself. The application turns the system's critical-error messages off
// for the whole process, so that a drive without a medium answers with a failure, not a message box.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

// The label of the volume at `root` (such as "c:\"), in the wide form; empty when it has none or
// cannot be asked.
std::wstring VolumeLabel(const std::string& root);

// The file system flags (FS_CASE_IS_PRESERVED...) of the volume at `root`; nullopt when they cannot be read.
std::optional<DWORD> VolumeFlags(const std::wstring& root);
