#include "lists/ListedName.h"

#include "platform/AnsiText.h"
#include "platform/Paths.h"

using path_rules::Reach;

ListedName ListName(const WIN32_FIND_DATAW& entry, ShortNames shortNames)
{
    ListedName listed;
    bool exact = false;
    listed.text = AnsiFromWide(entry.cFileName, exact);
    // The short name is converted only when the text does not do: nearly every name of a big folder
    // has one, and nearly none needs it.
    listed.reach.how = path_rules::ChooseReach(exact, listed.text, {});
    if (listed.reach.how == Reach::ByText)
        return listed;
    listed.reach.wideName = entry.cFileName;
    if (entry.cAlternateFileName[0] != L'\0' && shortNames == ShortNames::AsTheVolumeKeeps) {
        bool shortExact = false;
        std::string shortName = AnsiFromWide(entry.cAlternateFileName, shortExact);
        if (shortExact)
            listed.reach.how = path_rules::ChooseReach(exact, listed.text, shortName);
        if (listed.reach.how == Reach::ByShortName)
            listed.reach.shortName = std::move(shortName);
    }
    // Nothing reaches a name that holds a separator (seen under Wine: a backslash), not even itself.
    const std::wstring_view name = entry.cFileName;
    if (listed.reach.how == Reach::ByWideName && (name.empty() || name.find_first_of(L"\\/") != name.npos))
        listed.reach.how = Reach::Unreachable;
    return listed;
}

std::wstring WideNameOf(const std::string& text, const NameReach& reach)
{
    return reach.how == Reach::ByText ? WideFromAnsi(text) : reach.wideName;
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
    case Reach::ByWideName:
    case Reach::Unreachable:
        break;
    }
    return {};
}

std::wstring WideReachingPath(const std::wstring& wideFolder, const std::string& text, const NameReach& reach)
{
    if (reach.how == Reach::Unreachable)
        return {};
    // The `\\?\` form keeps the name as it is, a trailing dot or a device's name included.
    return JoinPath(VerbatimPath(wideFolder), WideNameOf(text, reach));
}
