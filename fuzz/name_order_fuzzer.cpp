// Any bytes as the names of a folder, one to a line, sorted as the browser
// lists them. The item files' order must be a reordering of the names that
// agrees with the plainest form of the rule: letter case folded (ASCII
// byte by byte, other text by its case folding), then the bytes compared,
// names equal but for letter case in the order of their bytes. The
// folders' order must be a reordering too, in which no name comes after one
// that FolderNameLess puts after it.

#include <QString>
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "browser/name_order.h"
#include "fuzz/fuzz_check.h"
#include "platform/system_path.h"
#include "platform/text_table.h"

namespace {

std::string PlainKey(std::string_view name) {
  const bool ascii = std::all_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  if (!ascii) {
    const QString text = platform::PathFromSystem(name.data(), static_cast<qsizetype>(name.size()));
    return platform::PathToSystem(text.toCaseFolded()).toStdString();
  }
  std::string key(name);
  for (char& c : key) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return key;
}

bool PlainLess(std::string_view a, std::string_view b) {
  const std::string keyA = PlainKey(a), keyB = PlainKey(b);
  return keyA != keyB ? keyA < keyB : a < b;
}

std::vector<std::string> Sorted(const std::vector<std::string_view>& names, browser::NameOrder order) {
  platform::TextTable table;
  for (const std::string_view name : names) table.Append(name);
  browser::SortNames(table, order);
  std::vector<std::string> sorted;
  for (int i = 0; i < table.Count(); ++i) sorted.emplace_back(table.Bytes(i));
  return sorted;
}

bool SameNames(std::vector<std::string_view> given, std::vector<std::string> sorted) {
  std::sort(given.begin(), given.end());
  std::sort(sorted.begin(), sorted.end());
  return std::equal(given.begin(), given.end(), sorted.begin(), sorted.end());
}

QString Text(const std::string& name) {
  return platform::PathFromSystem(name.data(), static_cast<qsizetype>(name.size()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<std::string_view> names;
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  for (size_t start = 0; start <= input.size();) {
    const size_t end = std::min(input.find('\n', start), input.size());
    names.push_back(input.substr(start, end - start));
    start = end + 1;
  }

  const std::vector<std::string> files = Sorted(names, browser::NameOrder::Alphabetical);
  FUZZ_REQUIRE(SameNames(names, files));
  for (size_t i = 1; i < files.size(); ++i) FUZZ_REQUIRE(!PlainLess(files[i], files[i - 1]));

  const std::vector<std::string> folders = Sorted(names, browser::NameOrder::Natural);
  FUZZ_REQUIRE(SameNames(names, folders));
  for (size_t i = 1; i < folders.size(); ++i) {
    FUZZ_REQUIRE(!browser::FolderNameLess(Text(folders[i]), Text(folders[i - 1])));
  }
  return 0;
}
