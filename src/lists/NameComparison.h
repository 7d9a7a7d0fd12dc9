// How the three lists compare names: the file system's own names in their wide form, without regard
// to case, in the user's locale. The folder list's order, the file list's order (by sort keys, which
// compare the same way) and the file list's typing search all follow this one rule, so that no code
// page stands between a name and its place.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

// CSTR_LESS_THAN, CSTR_EQUAL or CSTR_GREATER_THAN.
int CompareNames(std::wstring_view a, std::wstring_view b);

// Whether `name` begins with `prefix`, by the same rule.
bool BeginsWith(std::wstring_view name, std::wstring_view prefix);

// Byte strings that compare, byte by byte, as CompareNames compares their names. The buffer's room is
// used again from one name to the next.
class SortKeyMaker {
public:
    // The key of a NUL-terminated name; valid until the next call.
    std::string_view KeyOf(const wchar_t* name);

private:
    std::string key_ = std::string(4 * MAX_PATH, '\0');
};
