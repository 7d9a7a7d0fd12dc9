/*
 * Turns a common dialog's error code into the message of an exception, which keeps the code too.
 */
#include "vcl/DialogError.h"

#include <cderr.h>

#include <string>

namespace {

std::wstring DialogErrorText(DWORD code)
{
    switch (code) {
    case FNERR_BUFFERTOOSMALL:
        return L"File name is too long";
    case FNERR_INVALIDFILENAME:
        return L"File name is not valid";
    case CDERR_DIALOGFAILURE:
    case CDERR_INITIALIZATION:
        return L"Cannot open the save dialog";
    case CDERR_MEMALLOCFAILURE:
    case CDERR_MEMLOCKFAILURE:
    case FNERR_SUBCLASSFAILURE:
        return L"Out of memory";
    default:
        break;
    }
    wchar_t text[40];
    // Padded to four digits, so 6 reads 0x0006; even eight digits need only 29 of the 40
    // characters.
    wsprintfW(text, L"Save dialog error 0x%04X", static_cast<unsigned>(code));
    return text;
}

}  // namespace

EDialogError::EDialogError(DWORD code) : Exception(DialogErrorText(code)), code_(code) {}
