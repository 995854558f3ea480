#include "browser/name_order.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace browser {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A name with its letter case folded, as UTF-8: byte order of UTF-8 is code
// point order, and comparing bytes is several times quicker than comparing
// QStrings. Plain ASCII names, the usual case, are folded without Qt.
std::string FoldedKey(const QString& name) {
  std::string key;
  key.reserve(name.size());
  for (QChar c : name) {
    const char16_t u = c.unicode();
    if (u >= 0x80) return name.toCaseFolded().toStdString();
    key += static_cast<char>(u >= 'A' && u <= 'Z' ? u + ('a' - 'A') : u);
  }
  return key;
}

// Compares the digit runs starting at a[i] and b[j] by value and moves both
// indices past them. Equal values with different leading zeros count as equal
// here; the final tie-break tells them apart.
int CompareDigitRuns(std::string_view a, size_t& i, std::string_view b, size_t& j) {
  while (i < a.size() && a[i] == '0') ++i;
  while (j < b.size() && b[j] == '0') ++j;
  const size_t aStart = i, bStart = j;
  while (i < a.size() && IsDigit(a[i])) ++i;
  while (j < b.size() && IsDigit(b[j])) ++j;
  const size_t aLength = i - aStart, bLength = j - bStart;
  if (aLength != bLength) return aLength < bLength ? -1 : 1;
  return a.substr(aStart, aLength).compare(b.substr(bStart, bLength));
}

int CompareNatural(std::string_view a, std::string_view b) {
  size_t i = 0, j = 0;
  while (i < a.size() && j < b.size()) {
    if (IsDigit(a[i]) && IsDigit(b[j])) {
      const int order = CompareDigitRuns(a, i, b, j);
      if (order != 0) return order;
      continue;
    }
    if (a[i] != b[j]) return static_cast<unsigned char>(a[i]) < static_cast<unsigned char>(b[j]) ? -1 : 1;
    ++i;
    ++j;
  }
  if (i < a.size()) return 1;
  if (j < b.size()) return -1;
  return 0;
}

int ComparePlain(std::string_view a, std::string_view b) { return a.compare(b); }

// Sorts by a key worked out once per name rather than once per comparison:
// folding the case of 100,000 names on every comparison costs more than the
// rest of a listing. Keys sit next to their index so that the sort walks
// memory in order.
template <class KeyCompare>
void SortByFoldedKey(QStringList& names, KeyCompare compareKeys) {
  struct Keyed {
    std::string key;
    qsizetype index;
  };
  std::vector<Keyed> keyed;
  keyed.reserve(names.size());
  for (qsizetype i = 0; i < names.size(); ++i) keyed.push_back({FoldedKey(names[i]), i});
  std::sort(keyed.begin(), keyed.end(), [&](const Keyed& x, const Keyed& y) {
    const int order = compareKeys(x.key, y.key);
    return order != 0 ? order < 0 : names[x.index] < names[y.index];
  });
  QStringList sorted;
  sorted.reserve(names.size());
  for (const Keyed& k : keyed) sorted.push_back(std::move(names[k.index]));
  names = std::move(sorted);
}

template <class KeyCompare>
bool KeyedLess(const QString& a, const QString& b, KeyCompare compareKeys) {
  const int order = compareKeys(FoldedKey(a), FoldedKey(b));
  return order != 0 ? order < 0 : a < b;
}

}  // namespace

bool FileNameLess(const QString& a, const QString& b) { return KeyedLess(a, b, ComparePlain); }

void SortFileNames(QStringList& names) { SortByFoldedKey(names, ComparePlain); }

bool FolderNameLess(const QString& a, const QString& b) { return KeyedLess(a, b, CompareNatural); }

void SortFolderNames(QStringList& names) { SortByFoldedKey(names, CompareNatural); }

}  // namespace browser
