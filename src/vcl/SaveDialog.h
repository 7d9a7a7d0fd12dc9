// The platform's Save As dialog, with the settings the program gives it, placed on the active monitor.
#pragma once

#include <string>

#include "vcl/Component.h"

class TSaveDialog : public TComponent {
public:
    explicit TSaveDialog(TComponent* owner) : TComponent(owner) {}

    std::string FileName;    // proposed when the dialog opens; the chosen path after a confirmation
    std::string Filter;      // description and pattern pairs, separated by "|"
    int FilterIndex = 1;
    std::string DefaultExt;  // without the leading dot
    bool OverwritePrompt = false;
    bool HideReadOnly = false;
    bool EnableSizing = false;

    // Runs the dialog modally, owned by the application; true when the user confirmed a name.
    bool Execute();
};
