#include "lists/DriveTable.h"

#include <winnetwk.h>

#include "lists/LowerCase.h"
#include "lists/VolumeInfo.h"
#include "platform/LateBound.h"

namespace {

std::optional<std::string> RemoteName(char letter)
{
    // Asked with the upper-case letter and a colon.
    const char local[] = {static_cast<char>(letter - 'a' + 'A'), ':', '\0'};
    std::string remote(MAX_PATH, '\0');
    DWORD length = static_cast<DWORD>(remote.size());
    DWORD result = late::WNetGetConnectionA(local, remote.data(), &length);
    if (result == ERROR_MORE_DATA) {
        remote.resize(length);
        result = late::WNetGetConnectionA(local, remote.data(), &length);
    }
    if (result != NO_ERROR)
        return std::nullopt;
    remote.resize(remote.find('\0'));
    return remote;
}

}  // namespace

DriveTable ReadDriveTable()
{
    DriveTable table;
    DWORD mask = GetLogicalDrives();
    for (char letter = 'a'; letter <= 'z'; ++letter) {
        if (!(mask & (DWORD{1} << (letter - 'a'))))
            continue;
        const std::string root{letter, ':', '\\'};
        DriveEntry drive;
        drive.letter = letter;
        drive.type = GetDriveTypeA(root.c_str());
        switch (drive.type) {
        case DRIVE_FIXED:
        case DRIVE_CDROM:
        case DRIVE_RAMDISK:
            drive.volumeLabel = VolumeLabel(root);
            break;
        case DRIVE_REMOTE:
            drive.remoteName = RemoteName(letter);
            if (!drive.remoteName)
                drive.volumeLabel = VolumeLabel(root);
            break;
        default:
            break;  // removable drives are not asked: a floppy would spin up
        }
        table.push_back(std::move(drive));
    }
    return table;
}

bool IsListedDriveType(UINT type)
{
    return DrivePictureName(type) != nullptr;
}

std::string DriveItemText(const DriveEntry& drive)
{
    const std::string letter{drive.letter, ':'};
    const std::string bracketedLabel = "[" + drive.volumeLabel + "]";
    switch (drive.type) {
    case DRIVE_FIXED:
    case DRIVE_CDROM:
    case DRIVE_RAMDISK:
        return AnsiLowerCase(letter + " " + bracketedLabel);
    case DRIVE_REMOTE:
        return AnsiLowerCase(letter + " " + drive.remoteName.value_or(bracketedLabel));
    default:
        return AnsiLowerCase(letter);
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

char DriveLetterOf(const std::string& folder)
{
    if (folder.size() < 2 || folder[1] != ':')
        return 0;
    return AnsiLowerCase(folder.substr(0, 1))[0];
}
