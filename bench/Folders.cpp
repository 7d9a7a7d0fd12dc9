#include "Folders.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>

#include "platform/Handles.h"

std::string FixtureFolder(const std::string& name, int count)
{
    char temp[MAX_PATH];
    GetTempPathA(MAX_PATH, temp);
    std::string folder = std::string(temp) + name;
    std::string done = folder + ".ready";
    if (GetFileAttributesA(done.c_str()) != INVALID_FILE_ATTRIBUTES)
        return folder;
    CreateDirectoryA(folder.c_str(), nullptr);
    std::printf("making %d files in %s ...\n", count, folder.c_str());
    std::fflush(stdout);
    for (int i = 0; i < count; ++i) {
        // Names in no particular order, of mixed case, so that the sort has work to do.
        unsigned scrambled = static_cast<unsigned>(i) * 2654435761u;
        std::string file = folder + "\\" + (i % 2 ? "File_" : "file_") + std::to_string(scrambled) + ".dat";
        UniqueFile created(CreateFileA(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
    }
    UniqueFile marker(CreateFileA(done.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
    return folder;
}

std::vector<std::string> Enumerate(const std::string& folder)
{
    std::vector<std::string> names;
    WIN32_FIND_DATAA entry;
    UniqueFind find(FindFirstFileExA((folder + "\\*.*").c_str(), FindExInfoBasic, &entry, FindExSearchNameMatch,
                                     nullptr, FIND_FIRST_EX_LARGE_FETCH));
    if (find) {
        do {
            if (!(entry.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM)))
                names.emplace_back(entry.cFileName);
        } while (FindNextFileA(find.get(), &entry));
    }
    return names;
}

void SortWithoutRegardToCase(std::vector<std::string>& names)
{
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        return CompareStringA(LOCALE_USER_DEFAULT, NORM_IGNORECASE, a.c_str(), -1, b.c_str(), -1) == CSTR_LESS_THAN;
    });
}
