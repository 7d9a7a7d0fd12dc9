#include "lists/VolumeInfo.h"

namespace {

// Turns the system's critical-error messages off for one scope.
class QuietCriticalErrors {
public:
    QuietCriticalErrors() : previous_(SetErrorMode(SEM_FAILCRITICALERRORS)) {}
    ~QuietCriticalErrors() { SetErrorMode(previous_); }
    QuietCriticalErrors(const QuietCriticalErrors&) = delete;
    QuietCriticalErrors& operator=(const QuietCriticalErrors&) = delete;

private:
    UINT previous_;
};

}  // namespace

std::string VolumeLabel(const std::string& root)
{
    QuietCriticalErrors quiet;
    char label[MAX_PATH + 1] = {};
    if (!GetVolumeInformationA(root.c_str(), label, sizeof label, nullptr, nullptr, nullptr, nullptr, 0))
        return {};
    return label;
}

std::optional<DWORD> VolumeFlags(const std::string& root)
{
    QuietCriticalErrors quiet;
    DWORD flags = 0;
    if (!GetVolumeInformationA(root.c_str(), nullptr, 0, nullptr, nullptr, &flags, nullptr, 0))
        return std::nullopt;
    return flags;
}
