#include "main/Unit1.h"

#include <shellapi.h>
#include <windowsx.h>

#include "icon/Icon.h"
#include "lists/DirectoryListBox.h"
#include "lists/DriveComboBox.h"
#include "lists/FileListBox.h"
#include "main/CaptureFiles.h"
#include "main/DropTarget.h"
#include "main/IconChoice.h"
#include "main/IconClipboard.h"
#include "main/IconMenu.h"
#include "platform/Dpi.h"
#include "platform/DroppedFiles.h"
#include "platform/Errors.h"
#include "platform/FileReplace.h"
#include "platform/FileSize.h"
#include "platform/Handles.h"
#include "platform/IconChooser.h"
#include "platform/IconLocation.h"
#include "platform/Paths.h"
#include "platform/ShellFileInfo.h"
#include "platform/ShellIconAtSize.h"
#include "platform/ShortcutIcon.h"
#include "platform/StoredIconAt.h"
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

const FontDescription kWindowFont{L"Modern", -11, false, OEM_CHARSET};
const FontDescription kLabelFont{L"MS Sans Serif", -11, true, DEFAULT_CHARSET};
const FontDescription kControlFont{L"MS Sans Serif", -11, false, ANSI_CHARSET};

const TForm::Layout kLayout{L"      Zefirolo e cattura icona", 369, 260, kWindowFont, IDI_WINDOW};

constexpr UINT_PTR kShellWarmUpTimer = 1;

RECT Bounds(int left, int top, int width, int height)
{
    return {left, top, left + width, top + height};
}

std::vector<std::uint8_t> PlaceholderBytes()
{
    HINSTANCE instance = GetModuleHandleW(nullptr);
    HRSRC resource = FindResourceW(instance, MAKEINTRESOURCEW(IDR_PLACEHOLDER), MAKEINTRESOURCEW(10));  // RT_RCDATA
    HGLOBAL loaded = resource ? LoadResource(instance, resource) : nullptr;
    auto* data = static_cast<const std::uint8_t*>(loaded ? LockResource(loaded) : nullptr);
    return data ? std::vector<std::uint8_t>(data, data + SizeofResource(instance, resource))
                : std::vector<std::uint8_t>();
}

// The text of a fixed-size character field, up to its first NUL.
template <size_t N>
std::wstring FieldText(const wchar_t (&field)[N])
{
    size_t length = 0;
    while (length < N && field[length] != L'\0')
        ++length;
    return std::wstring(field, length);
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

// The icon shown for a file whose path the shell cannot parse (MAX_PATH and longer), where the shell's
// answer is a generic one: the icon stored where the file's icon is (the file itself, or its type's
// own icon), drawn at the large-icon size; the shell's where nothing is stored.
UniqueIcon IconPastTheShellsReach(UniqueIcon shellIcon, const std::wstring& widePath, int dpi)
{
    // A shortcut shows the icon it names with the shell's arrow over it, as the shell's own views show it.
    if (IsShortcutFile(widePath)) {
        UniqueIcon shortcut = ShortcutIconWithArrow(widePath, SystemMetricForDpi(SM_CXICON, dpi));
        return shortcut ? std::move(shortcut) : std::move(shellIcon);
    }
    if (PlainPath(widePath).size() < MAX_PATH)
        return shellIcon;
    const std::optional<IconLocation> location = IconLocationOf(widePath);
    const std::optional<StoredIcon> stored = location ? StoredIconAt(*location) : std::nullopt;
    UniqueIcon drawn = stored ? IconOfStoredIcon(*stored, SystemMetricForDpi(SM_CXICON, dpi)) : UniqueIcon();
    return drawn ? std::move(drawn) : std::move(shellIcon);
}

}  // namespace

TForm1::TForm1(TComponent* owner) : TForm(owner, kLayout)
{
    // The folder the program starts in is read once, for the folder list and the file list both; the
    // hourglass its files may call for stays until both show them.
    BusyCursor busy;
    FolderReading start = ReadFolder(CurrentFolder(), FolderParts::Both, &busy);

    // Made in tab order, which is the order the keyboard visits them.
    Panel1 = Create<TPanel>(this, Bounds(264, 118, 90, 90));
    Image1 = Create<TImage>(Panel1, Bounds(6, 6, 78, 78));
    Image1->Hint = L"Icona catturata";
    Image1->Picture().Icon().LoadFromBytes(PlaceholderBytes());

    DirectoryListBox1 = Create<TDirectoryListBox>(this, Bounds(8, 29, 145, 81), kControlFont, &start);
    DriveComboBox1 = Create<TDriveComboBox>(this, Bounds(8, 8, 145, 19), kControlFont);
    DriveComboBox1->Hint = L"Selezionare l'HD";
    FileListBox1 = Create<TFileListBox>(this, Bounds(8, 112, 145, 137), kControlFont, &start);
    FileListBox1->Hint = L"Selezionare un file";
    CloseBtn =
        Create<TBitBtn>(this, TBitBtn::Layout{Bounds(264, 216, 89, 25), L"&Chiudi", "BTN_CLOSE", 1}, kControlFont);
    CloseBtn->Hint = L"Chiude il programma";
    BitBtn1 =
        Create<TBitBtn>(this, TBitBtn::Layout{Bounds(160, 216, 89, 25), L"&Salva Icona", "BTN_SAVE", 2}, kControlFont);
    BitBtn1->Hint = L"Per salvare l'icona";

    Label5 = Create<TLabel>(this, TLabel::Layout{190, 24, 86, L"Nome del File :"}, kLabelFont);
    lblDisplayName = Create<TLabel>(this, TLabel::Layout{280, 24, 17, L"...."}, kLabelFont);
    Label6 = Create<TLabel>(this, TLabel::Layout{204, 44, 72, L"Tipo di File :"}, kLabelFont);
    lblTypeName = Create<TLabel>(this, TLabel::Layout{280, 44, 17, L"...."}, kLabelFont);
    Label7 = Create<TLabel>(this, TLabel::Layout{156, 64, 123, L"Dimensione in Bytes :"}, kLabelFont);
    lblSize = Create<TLabel>(this, TLabel::Layout{280, 64, 17, L"...."}, kLabelFont);
    Label4 = Create<TLabel>(this, TLabel::Layout{288, 96, 33, L"Icona"}, kLabelFont);
    Label1 = Create<TLabel>(this, TLabel::Layout{168, 168, 82, L"<--Selezionare     un file", true}, kLabelFont);

    SaveDialog1 = Create<TSaveDialog>();
    SaveDialog1->FileName = L"Icon";
    SaveDialog1->Filter = L"Icons[*.ico]|*.ico|Icons, full colour, every size[*.ico]|*.ico|PNG image[*.png]|*.png";
    SaveDialog1->FilterIndex = 1;
    SaveDialog1->DefaultExt = L"ico";
    SaveDialog1->OverwritePrompt = true;
    SaveDialog1->HideReadOnly = true;
    SaveDialog1->EnableSizing = true;

    DriveComboBox1->DirList = DirectoryListBox1;
    DirectoryListBox1->FileList = FileListBox1;

    FileListBox1->OnClick = [this](TComponent* sender) { FileListBox1Click(sender); };
    CloseBtn->OnClick = [this](TComponent* sender) { CloseBtnClick(sender); };
    BitBtn1->OnClick = [this](TComponent* sender) { BitBtn1Click(sender); };
    OnCreate = [this](TComponent* sender) { FormCreate(sender); };
    IconChooser = PickIconDialog;
    AcceptDroppedFiles(Handle());
    DoCreate();
    // A timer's message comes only when nothing is left to paint: the shell is asked ahead once the
    // window is up, and neither its making nor its first painting waits for that.
    SetTimer(Handle(), kShellWarmUpTimer, USER_TIMER_MINIMUM, nullptr);
}

LRESULT TForm1::WndProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_TIMER && wParam == kShellWarmUpTimer) {
        KillTimer(Handle(), kShellWarmUpTimer);
        shellWarmUp_.Start(FileListBox1->Directory());
        return 0;
    }
    if (message == WM_DROPFILES) {
        const UniqueDrop drop(reinterpret_cast<HDROP>(wParam));
        if (std::optional<std::wstring> path = FirstDroppedPath(drop.get()))
            OpenDroppedPath(*path);
        return 0;
    }
    if (message == WM_CONTEXTMENU) {
        // From the keyboard (-1), wherever the focus is; from the mouse, on the framed icon only.
        const HWND from = reinterpret_cast<HWND>(wParam);
        if (lParam == -1) {
            RECT frame{};
            GetWindowRect(Panel1->Handle(), &frame);
            ShowIconMenu({frame.left + (frame.right - frame.left) / 2, frame.top + (frame.bottom - frame.top) / 2});
            return 0;
        }
        if (from == Image1->Handle() || from == Panel1->Handle()) {
            ShowIconMenu({GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
            return 0;
        }
    }
    return TForm::WndProc(message, wParam, lParam);
}

bool TForm1::HandleShortcut(WPARAM key)
{
    // Ctrl+C alone copies the icon, unless the file list is amid a typed name.
    const bool ctrlOnly =
        (GetKeyState(VK_CONTROL) & 0x8000) && !(GetKeyState(VK_SHIFT) & 0x8000) && !(GetKeyState(VK_MENU) & 0x8000);
    if (key != 'C' || !ctrlOnly || FileListBox1->Typing())
        return false;
    CopyIconClick();
    return true;
}

void TForm1::ShowIconMenu(POINT screenPoint)
{
    const UniqueMenu menu = MakeIconMenu(HasCapture());
    switch (TrackIconMenu(menu.get(), Handle(), screenPoint)) {
    case IconCommand::Copy:
        CopyIconClick();
        break;
    case IconCommand::Save:
        BitBtn1Click(this);
        break;
    case IconCommand::Choose:
        ChooseIconClick();
        break;
    case IconCommand::None:
        break;
    }
}

bool TForm1::HasCapture() const
{
    // A file that vanished before it was asked gives no icon to capture.
    const TIcon& shown = Image1->Picture().Icon();
    return !capture_.path.empty() && (shown.HasHandle() || shown.HasBytes());
}

void TForm1::CopyIconClick()
{
    if (HasCapture())
        CopyIconToClipboard(Handle(), Image1->Picture().Icon(), capture_);
}

void TForm1::ChooseIconClick()
{
    if (!HasCapture())
        return;
    // Where the shell names no file for the icon, the chooser opens on the file itself, and lets the
    // user look elsewhere.
    const IconLocation start = ChooserStart(capture_.path).value_or(IconLocation{PlainPath(capture_.path), 0});
    const std::optional<IconLocation> chosen = IconChooser(Handle(), start);
    if (!chosen)
        return;
    UniqueIcon icon = IconAtLocation(*chosen, SystemMetricForDpi(SM_CXICON, Image1->Dpi()));
    if (!icon)
        throw EInvalidGraphic(L"No icon at " + chosen->file + L"," + std::to_wstring(chosen->index));
    Image1->Picture().Icon().SetHandle(std::move(icon));
    capture_.icon = chosen;
}

void TForm1::OpenDroppedPath(const std::wstring& path)
{
    const DropTarget target = DropTargetOf(path);
    if (target.folder.empty())
        return;
    DirectoryListBox1->SetDirectory(target.folder);
    DriveComboBox1->ShowDriveOf(target.folder);
    if (target.file.empty())
        return;  // a folder: opened
    // A file the list does not show (hidden, or gone since the drop) still has what the shell can
    // tell of it shown, by its path.
    if (FileListBox1->SelectFileIn(target.folder, target.file))
        FileListBox1Click(FileListBox1);
    else
        ShowFile(JoinPath(target.folder, target.file));
}

void TForm1::FileListBox1Click(TComponent*)
{
    ShowFile(FileListBox1->FileName());
}

void TForm1::ShowFile(const std::wstring& path)
{
    // Cleared first, so that a failed query (a vanished file) shows empty texts and hands over no
    // handle, instead of whatever the record held. With no file selected there is nothing to ask:
    // the shell would describe the current folder instead.
    ShellFileInfo info;
    if (!path.empty())
        QueryShellFileInfo(path, info);

    // The whole size, as the file system reports it; "-1" marks a file it gives no size for.
    const std::optional<std::int64_t> bytes = FileSizeOf(path);
    const std::wstring size = bytes ? std::to_wstring(*bytes) : L"-1";

    Image1->Picture().Icon().SetHandle(
        IconPastTheShellsReach(LargeIconAtDpi(std::move(info.icon), path, Image1->Dpi()), path, Image1->Dpi()));
    capture_ = CaptureSource{path, std::nullopt};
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
        CaptureFileBytes(Image1->Picture().Icon(), capture_, CaptureFileTypeOf(SaveDialog1->FilterIndex));
    ReplaceFileContents(path, bytes);
}

void TForm1::FormCreate(TComponent*)
{
    Application->OnShowHint = [this](std::wstring& hintText, bool& canShow, THintInfo& hintInfo) {
        ApplicationShowHint(hintText, canShow, hintInfo);
    };
    Application->HintPause = 100;
}

void TForm1::ApplicationShowHint(std::wstring&, bool&, THintInfo& hintInfo)
{
    for (int i = 0; i < Application->ComponentCount(); ++i) {
        if (auto* hintWindow = dynamic_cast<THintWindow*>(Application->Components(i))) {
            TFont& font = hintWindow->CanvasFont();
            font.SetName(L"Arial");
            font.SetHeight(-MulDiv(18, Dpi(), 72));  // 18 points: -24 pixels at 96 pixels per inch
            font.SetBold(true);
            hintInfo.HintColor = RGB(0, 255, 255);  // aqua
        }
    }
}
