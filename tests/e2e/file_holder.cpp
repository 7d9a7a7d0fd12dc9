// Another program holding a file open for writing and sharing it with nobody, until it is ended:
//   file_holder PATH
#include <windows.h>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2)
        return 2;
    // The test that started us checks whether we hold the file by opening it itself, again and again:
    // an open of ours that meets one of those checks fails with a sharing violation, and is tried again.
    HANDLE file = INVALID_HANDLE_VALUE;
    for (int tries = 0; tries < 6000; ++tries) {
        file =
            CreateFileA(argv[1], GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file != INVALID_HANDLE_VALUE || GetLastError() != ERROR_SHARING_VIOLATION)
            break;
        Sleep(10);
    }
    if (file == INVALID_HANDLE_VALUE)
        return 1;
    std::printf("held\n");
    std::fflush(stdout);
    Sleep(INFINITE);
    return 0;
}
