// Which names the path rules would misread when handed back in a plain path. Kept free of the platform
// so that the rules can be checked on their own. The names are given in UTF-8, which keeps the
// characters the rules look at as they are.
//
// A name as the file system gives it may not name its file in a plain path: the path rules drop a
// trailing dot or space and turn "aux.log" or "com1.txt" into a device, and wildcard and separator
// characters get a meaning of their own. The `\\?\` form turns the path rules off.
#pragma once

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

}  // namespace path_rules
