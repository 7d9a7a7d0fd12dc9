// The platform's Save As dialog, with the settings the program gives it, placed on the active monitor.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "vcl/Component.h"

class TSaveDialog : public TComponent {
public:
    explicit TSaveDialog(TComponent* owner) : TComponent(owner) {}

    // The longest path Windows has, in characters: that of the long-path forms.
    static constexpr std::size_t kLongestPath = 32767;

    std::wstring FileName;  // proposed when the dialog opens; the chosen path after a confirmation
    std::wstring Filter;    // description and pattern pairs, separated by "|"
    int FilterIndex = 1;    // the type proposed when the dialog opens; the chosen one after a confirmation
    // Without the leading dot. A name typed without an extension gets the chosen type's, where its
    // pattern names one ("*.png"), and this one for a type whose pattern names none.
    std::wstring DefaultExt;
    bool OverwritePrompt = false;
    bool HideReadOnly = false;
    bool EnableSizing = false;
    // The longest path the dialog may hand back; a longer one chosen fails the dialog. Tests shorten it
    // to make that failure happen: under Wine no name typed reaches the full length.
    std::size_t MaxPathLength = kLongestPath;

    // Runs the dialog modally, owned by the application; true when the user confirmed a name, false
    // when the user cancelled. A dialog that failed raises EDialogError.
    bool Execute();

    // The extension a name typed without one gets while type `index` (from 1) of the open dialog is
    // chosen.
    const std::wstring& TypeExtension(int index) const;

private:
    std::vector<std::wstring> typeExtensions_;  // of each type in the filter, for the dialog's lifetime
    std::wstring defaultExtension_;
};
