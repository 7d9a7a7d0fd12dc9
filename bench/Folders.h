// The benchmark's folders and the floor it measures reading them against.
#pragma once

#include <string>
#include <vector>

// A folder of `count` empty files in the temporary folder, made once and kept for later runs.
std::string FixtureFolder(const std::string& name, int count);

// The floor: the names the file list shows, as the file system gives them, in its order, read the
// cheapest way the ANSI calls offer (no short names, large fetches). The lists read the wide form with
// the short names, so any cost of that shows against this floor.
std::vector<std::string> Enumerate(const std::string& folder);

// The one sort any list of those names needs: the platform's comparison without regard to case.
void SortWithoutRegardToCase(std::vector<std::string>& names);
