#include "main/Unit1.h"

#include <shellapi.h>

#include "icon/Icon.h"
#include "lists/DirectoryListBox.h"
#include "lists/DriveComboBox.h"
#include "lists/FileListBox.h"
#include "main/CaptureFiles.h"
#include "platform/AnsiText.h"
#include "platform/Dpi.h"
#include "platform/FileReplace.h"
#include "platform/FileSize.h"
#include "platform/Handles.h"
#include "platform/ShellFileInfo.h"
#include "platform/ShellIconAtSize.h"
#include "resources/resource.h"
#include "vcl/Application.h"
#include "vcl/BitBtn.h"
#include "vcl/HintWindow.h"
#include "vcl/Image.h"
#include "vcl/Label.h"
#include "vcl/Panel.h"
#include "vcl/SaveDialog.h"
#include "vcl/Screen.h"

TForm1* Form1 = nullptr;

namespace {

const FontDescription kWindowFont{"Modern", -11, false, OEM_CHARSET};
const FontDescription kLabelFont{"MS Sans Serif", -11, true, DEFAULT_CHARSET};
const FontDescription kControlFont{"MS Sans Serif", -11, false, ANSI_CHARSET};

const TForm::Layout kLayout{"      Zefirolo e cattura icona", 369, 260, kWindowFont, IDI_WINDOW};

constexpr UINT_PTR kShellWarmUpTimer = 1;

RECT Bounds(int left, int top, int width, int height)
{
    return {left, top, left + width, top + height};
}

std::vector<std::uint8_t> PlaceholderBytes()
{
    HINSTANCE instance = GetModuleHandleA(nullptr);
    HRSRC resource = FindResourceA(instance, MAKEINTRESOURCEA(IDR_PLACEHOLDER), MAKEINTRESOURCEA(10));  // RT_RCDATA
    HGLOBAL loaded = resource ? LoadResource(instance, resource) : nullptr;
    auto* data = static_cast<const std::uint8_t*>(loaded ? LockResource(loaded) : nullptr);
    return data ? std::vector<std::uint8_t>(data, data + SizeofResource(instance, resource))
                : std::vector<std::uint8_t>();
}

// The text of a fixed-size character field, up to its first NUL.
template <size_t N>
std::string FieldText(const char (&field)[N])
{
    size_t length = 0;
    while (length < N && field[length] != '\0')
        ++length;
    return std::string(field, length);
}

// The shell's large icon is of the system's DPI; a window on a monitor of another scale shows the
// file's icon at its own large-icon size where the shell can give it so.
UniqueIcon LargeIconAtDpi(UniqueIcon shellIcon, const std::wstring& widePath, int dpi)
{
    if (!shellIcon || dpi == SystemDpi())
        return shellIcon;
    const int size = SystemMetricForDpi(SM_CXICON, dpi);
    if (IconWidth(shellIcon.get()) == size)
        return shellIcon;
    UniqueIcon sized = ShellIconAtSize(widePath, size);
    return sized ? std::move(sized) : std::move(shellIcon);
}

}  // namespace

TForm1::TForm1(TComponent* owner, ShortNames shortNames) : TForm(owner, kLayout)
{
    // The folder the program starts in is read once, for the folder list and the file list both; the
    // hourglass its files may call for stays until both show them.
    BusyCursor busy;
    FolderReading start = ReadFolder(CurrentFolderForms(shortNames), FolderParts::Both, &busy);

    // Made in tab order, which is the order the keyboard visits them.
    Panel1 = Create<TPanel>(this, Bounds(264, 118, 90, 90));
    Image1 = Create<TImage>(Panel1, Bounds(6, 6, 78, 78));
    Image1->Hint = "Icona catturata";
    Image1->Picture().Icon().LoadFromBytes(PlaceholderBytes());

    DirectoryListBox1 = Create<TDirectoryListBox>(this, Bounds(8, 29, 145, 81), kControlFont, &start, shortNames);
    DriveComboBox1 = Create<TDriveComboBox>(this, Bounds(8, 8, 145, 19), kControlFont);
    DriveComboBox1->Hint = "Selezionare l'HD";
    FileListBox1 = Create<TFileListBox>(this, Bounds(8, 112, 145, 137), kControlFont, &start, TFileListBox::TickCount,
                                        Screen(), shortNames);
    FileListBox1->Hint = "Selezionare un file";
    CloseBtn =
        Create<TBitBtn>(this, TBitBtn::Layout{Bounds(264, 216, 89, 25), "&Chiudi", "BTN_CLOSE", 1}, kControlFont);
    CloseBtn->Hint = "Chiude il programma";
    BitBtn1 =
        Create<TBitBtn>(this, TBitBtn::Layout{Bounds(160, 216, 89, 25), "&Salva Icona", "BTN_SAVE", 2}, kControlFont);
    BitBtn1->Hint = "Per salvare l'icona";

    Label5 = Create<TLabel>(this, TLabel::Layout{190, 24, 86, "Nome del File :"}, kLabelFont);
    lblDisplayName = Create<TLabel>(this, TLabel::Layout{280, 24, 17, "...."}, kLabelFont);
    Label6 = Create<TLabel>(this, TLabel::Layout{204, 44, 72, "Tipo di File :"}, kLabelFont);
    lblTypeName = Create<TLabel>(this, TLabel::Layout{280, 44, 17, "...."}, kLabelFont);
    Label7 = Create<TLabel>(this, TLabel::Layout{156, 64, 123, "Dimensione in Bytes :"}, kLabelFont);
    lblSize = Create<TLabel>(this, TLabel::Layout{280, 64, 17, "...."}, kLabelFont);
    Label4 = Create<TLabel>(this, TLabel::Layout{288, 96, 33, "Icona"}, kLabelFont);
    Label1 = Create<TLabel>(this, TLabel::Layout{168, 168, 82, "<--Selezionare     un file", true}, kLabelFont);

    SaveDialog1 = Create<TSaveDialog>();
    SaveDialog1->FileName = L"Icon";
    SaveDialog1->Filter = "Icons[*.ico]|*.ico|Icons, full colour, every size[*.ico]|*.ico|PNG image[*.png]|*.png";
    SaveDialog1->FilterIndex = 1;
    SaveDialog1->DefaultExt = "ico";
    SaveDialog1->OverwritePrompt = true;
    SaveDialog1->HideReadOnly = true;
    SaveDialog1->EnableSizing = true;

    DriveComboBox1->DirList = DirectoryListBox1;
    DirectoryListBox1->FileList = FileListBox1;

    FileListBox1->OnClick = [this](TComponent* sender) { FileListBox1Click(sender); };
    CloseBtn->OnClick = [this](TComponent* sender) { CloseBtnClick(sender); };
    BitBtn1->OnClick = [this](TComponent* sender) { BitBtn1Click(sender); };
    OnCreate = [this](TComponent* sender) { FormCreate(sender); };
    DoCreate();
    // A timer's message comes only when nothing is left to paint: the shell is asked ahead once the
    // window is up, and neither its making nor its first painting waits for that.
    SetTimer(Handle(), kShellWarmUpTimer, USER_TIMER_MINIMUM, nullptr);
}

LRESULT TForm1::WndProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_TIMER && wParam == kShellWarmUpTimer) {
        KillTimer(Handle(), kShellWarmUpTimer);
        shellWarmUp_.Start(FileListBox1->WideDirectory());
        return 0;
    }
    return TForm::WndProc(message, wParam, lParam);
}

void TForm1::FileListBox1Click(TComponent*)
{
    // Cleared first, so that a failed query (a vanished file) shows empty texts and hands over no
    // handle, instead of whatever the record held. With no file selected there is nothing to ask:
    // the shell would describe the current folder instead. The path is the one that reaches the file,
    // which is not always the shown name, and for a name that no ANSI path reaches, the wide one,
    // which every reachable file has.
    const std::string path = FileListBox1->FileName();
    const std::wstring widePath = FileListBox1->WideFileName();
    ShellFileInfo info;
    if (!path.empty())
        QueryShellFileInfo(path, info);
    else if (!widePath.empty())
        QueryShellFileInfo(widePath, info);

    // The whole size, as the file system reports it, of the file the shell was asked of; "-1" marks a
    // file it gives no size for.
    const std::optional<std::int64_t> bytes = FileSizeOf(path.empty() ? widePath : WideFromAnsi(path));
    const std::string size = bytes ? std::to_string(*bytes) : "-1";

    Image1->Picture().Icon().SetHandle(LargeIconAtDpi(std::move(info.icon), widePath, Image1->Dpi()));
    capturedFile_ = widePath;
    lblDisplayName->SetCaption(FieldText(info.szDisplayName));
    lblTypeName->SetCaption(FieldText(info.szTypeName));
    lblSize->SetCaption(size);
}

void TForm1::CloseBtnClick(TComponent*)
{
    Close();
}

void TForm1::BitBtn1Click(TComponent*)
{
    if (!SaveDialog1->Execute())
        return;
    // The path in its wide form, as the dialog gave it: in any script, of any length.
    const std::wstring path = SaveDialog1->FileName;
    // The bytes are complete before any file is touched. Those of the first type stay with the capture
    // for the next save; the others are made again from the captured file at each save.
    const std::vector<std::uint8_t> bytes =
        CaptureFileBytes(Image1->Picture().Icon(), capturedFile_, CaptureFileTypeOf(SaveDialog1->FilterIndex));
    ReplaceFileContents(path, bytes);
}

void TForm1::FormCreate(TComponent*)
{
    Application->OnShowHint = [this](std::string& hintText, bool& canShow, THintInfo& hintInfo) {
        ApplicationShowHint(hintText, canShow, hintInfo);
    };
    Application->HintPause = 100;
}

void TForm1::ApplicationShowHint(std::string&, bool&, THintInfo& hintInfo)
{
    for (int i = 0; i < Application->ComponentCount(); ++i) {
        if (auto* hintWindow = dynamic_cast<THintWindow*>(Application->Components(i))) {
            TFont& font = hintWindow->CanvasFont();
            font.SetName("Arial");
            font.SetHeight(-MulDiv(18, Dpi(), 72));  // 18 points: -24 pixels at 96 pixels per inch
            font.SetBold(true);
            hintInfo.HintColor = RGB(0, 255, 255);  // aqua
        }
    }
}
