#include "platform/PathRules.h"

#include <array>

namespace path_rules {
namespace {

char Lower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i]))
            return false;
    return true;
}

// The part of the name that the device rule looks at: up to its first dot, without trailing spaces
// ("aux .txt" is the device too).
std::string_view DeviceStem(std::string_view name)
{
    std::string_view stem = name.substr(0, name.find('.'));
    while (!stem.empty() && stem.back() == ' ')
        stem.remove_suffix(1);
    return stem;
}

bool IsDeviceStem(std::string_view stem)
{
    constexpr std::array<std::string_view, 6> kNamed = {"con", "prn", "aux", "nul", "conin$", "conout$"};
    for (std::string_view device : kNamed)
        if (EqualsIgnoringCase(stem, device))
            return true;
    // com and lpt with a digit, or with one character beyond ASCII: some systems also take the
    // superscript digits.
    if (stem.size() < 4 ||
        !(EqualsIgnoringCase(stem.substr(0, 3), "com") || EqualsIgnoringCase(stem.substr(0, 3), "lpt")))
        return false;
    const std::string_view last = stem.substr(3);
    if (last.size() == 1 && last[0] >= '0' && last[0] <= '9')
        return true;
    // One UTF-8 character: a lead byte, then only continuation bytes.
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(last[i]); };
    if (byte(0) < 0xC0)
        return false;
    for (std::size_t i = 1; i < last.size(); ++i)
        if (byte(i) < 0x80 || byte(i) >= 0xC0)
            return false;
    return true;
}

}  // namespace

bool HasSyntaxCharacter(std::string_view name)
{
    for (char c : name) {
        auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || c == '\\' || c == '/' || c == '*' || c == '?' || c == '"' || c == '<' || c == '>' ||
            c == '|')
            return true;
    }
    return false;
}

bool PathRulesMayAlter(std::string_view name)
{
    if (name.empty())
        return false;
    if (name.back() == '.' || name.back() == ' ')
        return true;
    return IsDeviceStem(DeviceStem(name));
}

}  // namespace path_rules
