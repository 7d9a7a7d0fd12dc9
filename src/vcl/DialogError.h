// A common dialog that failed instead of being confirmed or cancelled, as an error: a short text for
// the failures a Save As dialog can have, and the code itself for the rest.
#pragma once

#include <windows.h>

#include "platform/Errors.h"

class EDialogError : public Exception {
public:
    // `code` from CommDlgExtendedError, never 0 (a cancel, which is no error).
    explicit EDialogError(DWORD code);
    DWORD Code() const { return code_; }

private:
    DWORD code_;
};
