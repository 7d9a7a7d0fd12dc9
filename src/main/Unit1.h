// The main window: the three linked lists on the left, the facts of the selected file and its icon on
// the right, and the Save and Close buttons.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "main/CaptureFiles.h"
#include "main/ShellWarmUp.h"
#include "platform/IconLocation.h"
#include "vcl/Form.h"

class TLabel;
class TPanel;
class TImage;
class TDirectoryListBox;
class TDriveComboBox;
class TFileListBox;
class TSaveDialog;
class TBitBtn;
struct THintInfo;

class TForm1 : public TForm {
public:
    explicit TForm1(TComponent* owner);

    // The controls, owned by the window (borrowed pointers).
    TLabel* lblDisplayName;
    TLabel* lblTypeName;
    TLabel* Label4;
    TPanel* Panel1;
    TImage* Image1;
    TLabel* Label5;
    TLabel* Label6;
    TDirectoryListBox* DirectoryListBox1;
    TDriveComboBox* DriveComboBox1;
    TFileListBox* FileListBox1;
    TLabel* Label7;
    TLabel* lblSize;
    TSaveDialog* SaveDialog1;
    TBitBtn* CloseBtn;
    TBitBtn* BitBtn1;
    TLabel* Label1;

    void FileListBox1Click(TComponent* sender);
    void CloseBtnClick(TComponent* sender);
    void BitBtn1Click(TComponent* sender);
    void FormCreate(TComponent* sender);
    void ApplicationShowHint(std::wstring& hintText, bool& canShow, THintInfo& hintInfo);

    // The icon's menu (main/IconMenu.h), and what its items do.
    void ShowIconMenu(POINT screenPoint);
    void CopyIconClick();
    void ChooseIconClick();
    // A file or folder dropped on the window, or given by its wide path, selected as a click would.
    void OpenDroppedPath(const std::wstring& path);

    // Stands for the shell's icon chooser: opens on a location and gives the one chosen, nullopt for
    // Cancel. The shell's own unless a test hands in another.
    std::function<std::optional<IconLocation>(HWND owner, const IconLocation& start)> IconChooser;
    // Whether the icon shown was captured from a file (the placeholder is not).
    bool HasCapture() const;
    // The location the icon shown was chosen at in the chooser; nullopt for a file's own icon.
    const std::optional<IconLocation>& ChosenLocation() const { return capture_.icon; }

    // Whether the shell has been asked ahead of the first click (see WndProc).
    bool ShellAskedAhead() const { return shellWarmUp_.Started(); }
    // The shell's display name of the folder asked ahead, once it has answered.
    std::optional<std::wstring> ShellAnswerAhead() const { return shellWarmUp_.Answer(); }

protected:
    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    bool HandleShortcut(WPARAM key) override;

private:
    // Shows the facts and icon of the file at the full wide path `path` (empty: none), as a click on it
    // does.
    void ShowFile(const std::wstring& path);

    // What the save reads: the file the shown icon was captured from (empty for the placeholder), and
    // where the icon shown was chosen among the file's icons, so that every file type saves it.
    CaptureSource capture_;
    // Started once the new window is shown and painted (see WndProc).
    ShellWarmUp shellWarmUp_;
};

extern TForm1* Form1;
