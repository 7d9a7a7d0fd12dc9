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
    // com and lpt with a digit, or with a byte beyond ASCII: some systems also take the superscript
    // digits, which are other bytes in each code page.
    if (stem.size() != 4 ||
        !(EqualsIgnoringCase(stem.substr(0, 3), "com") || EqualsIgnoringCase(stem.substr(0, 3), "lpt")))
        return false;
    auto last = static_cast<unsigned char>(stem[3]);
    return (last >= '0' && last <= '9') || last >= 0x80;
}

bool Usable(std::string_view name)
{
    return !name.empty() && !HasSyntaxCharacter(name) && !PathRulesMayAlter(name);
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

Reach ChooseReach(bool exact, std::string_view text, std::string_view shortName)
{
    if (exact && Usable(text))
        return Reach::ByText;
    if (Usable(shortName))
        return Reach::ByShortName;
    // The `\\?\` form keeps the name as it is, so it helps only a name that is spelt exactly and
    // whose only trouble is the path rules.
    if (exact && !text.empty() && !HasSyntaxCharacter(text))
        return Reach::ByVerbatimPath;
    return Reach::ByWideName;
}

}  // namespace path_rules
