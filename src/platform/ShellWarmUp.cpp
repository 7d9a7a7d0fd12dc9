#include "platform/ShellWarmUp.h"

#include <system_error>

#include "platform/ComApartment.h"
#include "platform/ShellFileInfo.h"

void ShellWarmUp::Start(const std::wstring& folder)
{
    if (Started())
        return;
    try {
        thread_ = std::jthread([folder] {
            try {
                const ComApartment apartment;  // as the window's thread: the icon handlers are COM objects
                ShellFileInfo info;
                QueryShellFileInfo(folder, info);
            } catch (...) {
                // Nothing is lost: the first click asks the shell itself.
            }
        });
    } catch (const std::system_error&) {
        // No thread to be had: the same.
    }
}
