// Which names the ANSI file calls reach by their text, and how the others are reached. Kept free of
// the platform so that the rules can be checked on their own.
//
// A name as the file system gives it may not name its file when handed back in a path: the ANSI code
// page may not spell it (and the platform's best-fit conversion can turn it into another file's name),
// the path rules drop a trailing dot or space and turn "aux.log" or "com1.txt" into a device, and
// wildcard and separator characters get a meaning of their own.
#pragma once

#include <cstdint>
#include <string_view>

namespace path_rules {

// A character the path syntax gives a meaning: a separator, a wildcard (also the DOS wildcards
// '<', '>' and '"'), the pipe, or a control character. A path holding one does not name the file
// whose name it is, and the `\\?\` form does not help either.
bool HasSyntaxCharacter(std::string_view name);

// Whether the path rules may change the name when it ends a path: a trailing dot or space is
// dropped, and a reserved device name (con, prn, aux, nul, com and lpt with a digit,
// conin$, conout$), whatever follows its first dot, names the device. Generous on purpose: a name
// taken for one that the platform leaves alone is still reached, only by a longer way.
bool PathRulesMayAlter(std::string_view name);

enum class Reach : std::uint8_t {
    ByText,          // the shown text names the file
    ByShortName,     // its short name from the same enumeration does
    ByVerbatimPath,  // the full path in the `\\?\` form, which turns the path rules off
    ByWideName,      // nothing the ANSI calls take names it: only the wide calls reach it, by its own name
    Unreachable,     // not even its own name, which holds a separator (seen under Wine: a backslash)
};

// The way to reach an entry whose ANSI text is `text` (`exact` when the conversion from the file
// system's name lost nothing) and whose short name is `shortName` (empty when it has none).
Reach ChooseReach(bool exact, std::string_view text, std::string_view shortName);

}  // namespace path_rules
