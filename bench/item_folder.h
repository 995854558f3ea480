#pragma once
// The folder the listing benchmarks list, and the floor they are measured
// against: reading and sorting its item file names with nothing else.

#include <filesystem>
#include <string>
#include <vector>

namespace bench {

// Item files of both kinds with letter case mixed in names and endings
// ("staff000003.ITM"), so that the search and the sort both ignore case.
// No name is longer than 15 bytes, so that the floor keeps every name
// inside its string, without an allocation of its own.
void MakeItemFolder(const std::filesystem::path& folder, int files);

// One pass over the folder keeping the regular files whose names end in
// ".itm" or ".zif" in any letter case, then sorted by the lower-cased name:
// what any program that lists the same names must do at least.
struct ItemNames {
  struct Name {
    std::string key, name;
  };
  std::vector<Name> names;
};
ItemNames ReadAndSortItemNames(const std::filesystem::path& folder);

}  // namespace bench
