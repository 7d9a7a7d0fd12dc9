// The main window: the three linked lists on the left, the facts of the selected file and its icon on
// the right, and the Save and Close buttons.
#pragma once

#include <optional>
#include <string>

#include "main/ShellWarmUp.h"
#include "platform/Paths.h"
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
    // The lists reach a file or a folder by a short name only where `shortNames` lets them.
    explicit TForm1(TComponent* owner, ShortNames shortNames = ShortNames::AsTheVolumeKeeps);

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
    void ApplicationShowHint(std::string& hintText, bool& canShow, THintInfo& hintInfo);

    // Whether the shell has been asked ahead of the first click (see WndProc).
    bool ShellAskedAhead() const { return shellWarmUp_.Started(); }
    // The shell's display name of the folder asked ahead, once it has answered.
    std::optional<std::wstring> ShellAnswerAhead() const { return shellWarmUp_.Answer(); }

protected:
    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    // The wide path of the file the shown icon was captured from; empty for the placeholder.
    std::wstring capturedFile_;
    // Started once the new window is shown and painted (see WndProc).
    ShellWarmUp shellWarmUp_;
};

extern TForm1* Form1;
