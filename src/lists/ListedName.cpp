#include "lists/ListedName.h"

#include "platform/AnsiText.h"
#include "platform/Paths.h"

using path_rules::Reach;

ListedName ListName(const WIN32_FIND_DATAW& entry)
{
    ListedName listed;
    bool exact = false;
    listed.text = AnsiFromWide(entry.cFileName, exact);
    // The short name is converted only when the text does not do: nearly every name of a big folder
    // has one, and nearly none needs it.
    listed.reach.how = path_rules::ChooseReach(exact, listed.text, {});
    if (listed.reach.how == Reach::ByText || entry.cAlternateFileName[0] == L'\0')
        return listed;
    bool shortExact = false;
    std::string shortName = AnsiFromWide(entry.cAlternateFileName, shortExact);
    if (!shortExact)
        return listed;
    listed.reach.how = path_rules::ChooseReach(exact, listed.text, shortName);
    if (listed.reach.how == Reach::ByShortName)
        listed.reach.shortName = std::move(shortName);
    return listed;
}

std::string ReachingPath(const std::string& folder, const std::string& text, const NameReach& reach)
{
    switch (reach.how) {
    case Reach::ByText:
        return JoinPath(folder, text);
    case Reach::ByShortName:
        return JoinPath(folder, reach.shortName);
    case Reach::ByVerbatimPath:
        return VerbatimPath(JoinPath(folder, text));
    case Reach::Unreachable:
        break;
    }
    return {};
}

HANDLE FindFirstEntry(const std::string& folder, WIN32_FIND_DATAW& entry, FINDEX_SEARCH_OPS filter)
{
    // The standard level for the short names; under Wine it costs no more than the basic one.
    return FindFirstFileExW(WideFromAnsi(JoinPath(folder, "*.*")).c_str(), FindExInfoStandard, &entry, filter,
                            nullptr, FIND_FIRST_EX_LARGE_FETCH);
}
