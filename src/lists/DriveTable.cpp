#include "lists/DriveTable.h"

#include <winnetwk.h>

#include "lists/LowerCase.h"
#include "lists/VolumeInfo.h"
#include "platform/LateBound.h"

namespace {

// A drive's root or name ("c:\\", "N:"), which is plain ASCII, as the wide calls take it.
std::wstring Widened(const std::string& text)
{
    return std::wstring(text.begin(), text.end());
}

// A share's name is a path, in any script.
DWORD Connection(const std::string& localName, std::wstring& remoteName)
{
    const std::wstring local = Widened(localName);
    remoteName.assign(MAX_PATH, L'\0');
    DWORD length = static_cast<DWORD>(remoteName.size());
    DWORD result = late::WNetGetConnectionW(local.c_str(), remoteName.data(), &length);
    if (result == ERROR_MORE_DATA) {
        remoteName.assign(length, L'\0');
        result = late::WNetGetConnectionW(local.c_str(), remoteName.data(), &length);
    }
    remoteName.resize(result == NO_ERROR ? remoteName.find(L'\0') : 0);
    return result;
}

}  // namespace

DriveQueries PlatformDriveQueries()
{
    return {GetLogicalDrives, [](const std::string& root) { return GetDriveTypeW(Widened(root).c_str()); }, VolumeLabel,
            Connection};
}

DriveTable ReadDriveTable()
{
    return ReadDriveTableFrom(PlatformDriveQueries());
}

DriveTable ReadDriveTableFrom(const DriveQueries& queries)
{
    DriveTable table;
    DWORD mask = queries.logicalDrives();
    for (char letter = 'a'; letter <= 'z'; ++letter) {
        // Bit 0 is a:, bit 1 is b: and so on, so a mask of 5 gives a: and c:, and a mask of 0
        // gives an empty table.
        if (!(mask & (DWORD{1} << (letter - 'a'))))
            continue;
        const std::string root{letter, ':', '\\'};
        DriveEntry drive;
        drive.letter = letter;
        drive.type = queries.driveType(root);
        switch (drive.type) {
        case DRIVE_FIXED:
        case DRIVE_CDROM:
        case DRIVE_RAMDISK:
            drive.volumeLabel = queries.volumeLabel(root);
            break;
        case DRIVE_REMOTE: {
            // Asked with the upper-case letter and a colon.
            const std::string local{static_cast<char>(letter - 'a' + 'A'), ':'};
            std::wstring remote;
            DWORD result = queries.connection(local, remote);
            if (result == NO_ERROR)
                drive.remoteName = std::move(remote);
            // A remembered connection that is not there now is a drive that is not ready: asking its
            // volume would wait for the network to time out, for many seconds, while the window is made.
            else if (result != ERROR_CONNECTION_UNAVAIL)
                drive.volumeLabel = queries.volumeLabel(root);
            break;
        }
        default:
            break;  // removable drives are not asked: a floppy would spin up
        }
        // Drives of every type are kept here; the selector leaves out the unlisted ones with
        // IsListedDriveType.
        table.push_back(std::move(drive));
    }
    return table;
}

bool IsListedDriveType(UINT type)
{
    // Listing hangs on having a picture, so a listed type's picture name can be used without a
    // check for null.
    return DrivePictureName(type) != nullptr;
}

std::wstring DriveItemText(const DriveEntry& drive)
{
    const std::wstring letter{static_cast<wchar_t>(drive.letter), L':'};
    const std::wstring bracketedLabel = L"[" + drive.volumeLabel + L"]";
    switch (drive.type) {
    case DRIVE_FIXED:
    case DRIVE_CDROM:
    case DRIVE_RAMDISK:
        return LowerCase(letter + L" " + bracketedLabel);
    case DRIVE_REMOTE:
        // Without a remote name the bracketed label stands in, and an empty label then shows as
        // "n: []".
        return LowerCase(letter + L" " + drive.remoteName.value_or(bracketedLabel));
    default:
        return LowerCase(letter);
    }
}

const char* DrivePictureName(UINT type)
{
    switch (type) {
    case DRIVE_REMOVABLE:
        return "FLOPPY";
    case DRIVE_FIXED:
        return "HARD";
    case DRIVE_REMOTE:
        return "NETWORK";
    case DRIVE_CDROM:
        return "CDROM";
    case DRIVE_RAMDISK:
        return "RAM";
    default:
        return nullptr;
    }
}

char DriveLetterOf(const std::wstring& folder)
{
    if (folder.size() < 2 || folder[1] != L':' || folder[0] > 0x7F)
        return 0;
    const auto letter = static_cast<char>(folder[0]);
    return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
}
