// What the drive selector knows of each drive. The platform is asked in one place (ReadDriveTable);
// everything the selector shows is made from the table, so a table made by hand shows the same way.
#pragma once

#include <windows.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

struct DriveEntry {
    char letter = 'a';          // lower case
    UINT type = DRIVE_UNKNOWN;  // as GetDriveTypeW gives it
    // Empty when the volume has none, when the drive is not ready, and for drives not asked
    // (removable ones; network ones whose remote name was found, or whose remembered connection is
    // not there now).
    // In the wide form, as every text the selector shows: a label or a share's name in any script.
    std::wstring volumeLabel;
    // Network drives: the connection's remote name; nullopt when that query failed.
    std::optional<std::wstring> remoteName;
};

using DriveTable = std::vector<DriveEntry>;

// Every drive of the logical-drive mask, a to z, with its type and what the selector shows of it.
DriveTable ReadDriveTable();

// What the table is read from: the platform's answers, replaceable so that drives this machine does
// not have (a disconnected network drive) can be shown to the reading.
struct DriveQueries {
    std::function<DWORD()> logicalDrives;
    std::function<UINT(const std::string& root)> driveType;
    std::function<std::wstring(const std::string& root)> volumeLabel;
    // The remote name of a network drive ("N:"); the platform's result code.
    std::function<DWORD(const std::string& localName, std::wstring& remoteName)> connection;
};
DriveQueries PlatformDriveQueries();
DriveTable ReadDriveTableFrom(const DriveQueries& queries);

// Removable, fixed, network, CD-ROM and RAM-disk drives are listed; drives of other types are not.
bool IsListedDriveType(UINT type);

// The selector's text for a listed drive, all in lower case: "a:", "c: [label]", "n: \\server\share".
std::wstring DriveItemText(const DriveEntry& drive);

// The name of the bitmap resource shown for a listed drive type; nullptr for other types.
const char* DrivePictureName(UINT type);

// The lower-case drive letter of a full path; 0 for a path without one (a network path).
char DriveLetterOf(const std::wstring& folder);
