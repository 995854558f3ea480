#include "bench/item_folder.h"

#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>

namespace bench {

void MakeItemFolder(const std::filesystem::path& folder, int files) {
  std::filesystem::create_directories(folder);
  const char* const stems[] = {"Sword", "axe", "Ring", "staff", "Plate"};
  const char* const endings[] = {".itm", ".zif", ".ITM", ".Zif"};
  char name[64];
  for (int i = 0; i < files; ++i) {
    std::snprintf(name, sizeof name, "%s%06d%s", stems[i % 5], i, endings[i % 4]);
    const int fd = ::open((folder / name).c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
    if (fd >= 0) ::close(fd);
  }
}

namespace {

bool EndsInIgnoringCase(const char* name, size_t length, const char* ending) {
  return length >= 4 && ::strcasecmp(name + length - 4, ending) == 0;
}

}  // namespace

ItemNames ReadAndSortItemNames(const std::filesystem::path& folder) {
  ItemNames found;
  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr) return found;
  while (const dirent* entry = ::readdir(dir)) {
    if (entry->d_type != DT_REG || entry->d_name[0] == '.') continue;
    const size_t length = std::strlen(entry->d_name);
    if (!EndsInIgnoringCase(entry->d_name, length, ".itm") &&
        !EndsInIgnoringCase(entry->d_name, length, ".zif")) {
      continue;
    }
    ItemNames::Name name{entry->d_name, entry->d_name};
    for (char& c : name.key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    found.names.push_back(std::move(name));
  }
  ::closedir(dir);
  std::sort(found.names.begin(), found.names.end(),
            [](const ItemNames::Name& a, const ItemNames::Name& b) { return a.key < b.key; });
  return found;
}

}  // namespace bench
