// The captured icon of each kind of file, with the window at the system's DPI and on a monitor of
// another scale: pixel for pixel the shell's own picture of the file at the window's large-icon size,
// taken here from the system image list of that size. Names in other scripts: every listed file is
// reached by its own name, not only the files an ANSI path names.
#include <windows.h>

#include <string>

#include "FileSelection.h"
#include "MainWindow.h"
#include "Pixels.h"
#include "RegisteredType.h"
#include "ShellPictures.h"
#include "lists/FileListBox.h"
#include "platform/Handles.h"
#include "platform/ShellIconAtSize.h"
#include "vcl/Image.h"

using namespace testing_support;

namespace {

void CopyAs(const TempFolder& folder, const std::string& source, const std::wstring& name)
{
    ASSERT_TRUE(CopyFileW(Wide(BesideThisTest(source)).c_str(), (Wide(folder.Path()) + L"\\" + name).c_str(), TRUE));
}

// One kind of file: its name, how it is made, and whether its icon is a picture of its own. The icon
// file and the program hold an image of their own for each of 32, 40, 48 and 64 pixels, each of other
// colours, so that an icon read at one size and grown to another shows as another picture. The others
// show the shell's default icons, which Windows draws at every size; Wine's handler draws them only at
// the system's large-icon size, and names as their place another picture of its own file, so there the
// window shows the handler's drawing at its own size.
struct IconCase {
    const char* kind;
    std::wstring name;
    void (*add)(const TempFolder& folder, const std::wstring& name);
    bool ownPicture;
};

const IconCase kCases[] = {
    {"text file", L"\u043F\u0438\u0441\u044C\u043C\u043E.txt",
     [](const TempFolder& folder, const std::wstring& name) { folder.AddWideFile(name, "testo"); }, false},
    {"icon file", L"\u03B5\u03B9\u03BA\u03CC\u03BD\u03B1.ico",
     [](const TempFolder& folder, const std::wstring& name) { CopyAs(folder, "sizes.ico", name); }, true},
    {"program with an icon of its own", L"\u03C0\u03C1\u03CC\u03B3\u03C1\u03B1\u03BC\u03BC\u03B1.exe",
     [](const TempFolder& folder, const std::wstring& name) { CopyAs(folder, "sizes_program.exe", name); }, true},
    {"type with an open command and no icon", L"\u0444\u0430\u0439\u043B.zefiroloaperto",
     [](const TempFolder& folder, const std::wstring& name) { folder.AddWideFile(name, "dati"); }, false},
    {"type whose icon is the file itself", L"\u0437\u043D\u0430\u0447\u043E\u043A.zefiroloicona",
     [](const TempFolder& folder, const std::wstring& name) { CopyAs(folder, "sizes.ico", name); }, true},
};

class IconAtDpi : public MainWindowTest {
protected:
    // The `size` x `size` pixels the image paints at the icon's place.
    Pixels PaintedIcon(int size) const
    {
        const POINT place = form_->Image1->IconPlace();
        return DrawnPixels(size, size, [&](HDC dc) {
            SetViewportOrgEx(dc, -place.x, -place.y, nullptr);
            SendMessageA(form_->Image1->Handle(), WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT);
        });
    }
};

}  // namespace

TEST_F(IconAtDpi, EveryKindOfFileShowsTheShellsOwnPictureAtTheWindowsLargeIconSize)
{
    const RegisteredType openOnly(".zefiroloaperto");
    const RegisteredType ownIcon(".zefiroloicona", "%1");
    ASSERT_EQ(GetSystemMetrics(SM_CXICON), 32) << "the tests' own process is given 96 dpi";
    struct Scale {
        const char* where;
        int dpi;
        int size;
    };
    const Scale scales[] = {{"the window at the system's dpi", 96, 32}, {"the window at 144 dpi", 144, 48}};
    TempFolder folder;
    for (const IconCase& file : kCases)
        file.add(folder, file.name);
    OpenWindow(folder.Path());
    const int count = form_->FileListBox1->Count();
    ASSERT_EQ(count, static_cast<int>(std::size(kCases)));
    for (const Scale& scale : scales) {
        SCOPED_TRACE(scale.where);
        MoveToMonitorOfDpi(form_->Handle(), scale.dpi);
        for (int index = 0; index < count; ++index) {
            SelectFileAt(*form_, index);
            const std::wstring reached = form_->FileListBox1->FileName();
            const IconCase* file = nullptr;
            for (const IconCase& candidate : kCases)
                if (reached.ends_with(L"\\" + candidate.name))
                    file = &candidate;
            ASSERT_NE(file, nullptr) << "a file of no case is listed";
            SCOPED_TRACE(file->kind);
            ASSERT_TRUE(form_->Image1->Picture().Icon().HasHandle());
            const int shown = IconWidth(form_->Image1->Picture().Icon().Handle());
            if (file->ownPicture || shown != GetSystemMetrics(SM_CXICON)) {
                EXPECT_EQ(shown, scale.size);
            }
            const Pixels shell = ShellPicture(Wide(folder.Path()) + L"\\" + file->name, shown);
            ASSERT_EQ(shell.width, shown) << "the shell has no picture of that size";
            EXPECT_TRUE(PaintedIcon(shown) == shell)
                << "the icon shown is not the shell's picture of the file at " << shown << " pixels";
        }
    }
}
