#include "browser/name_order.h"

#include <algorithm>
#include <numeric>
#include <vector>

namespace browser {

namespace {

bool IsDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// Compares the digit runs starting at a[i] and b[j] by value and moves both
// indices past them. Equal values with different leading zeros count as equal
// here; the final tie-break tells them apart.
int CompareDigitRuns(QStringView a, qsizetype& i, QStringView b, qsizetype& j) {
  const auto skipZeros = [](QStringView s, qsizetype& k) {
    while (k < s.size() && s[k] == u'0') ++k;
  };
  skipZeros(a, i);
  skipZeros(b, j);
  const qsizetype aStart = i, bStart = j;
  while (i < a.size() && IsDigit(a[i])) ++i;
  while (j < b.size() && IsDigit(b[j])) ++j;
  const qsizetype aLength = i - aStart, bLength = j - bStart;
  if (aLength != bLength) return aLength < bLength ? -1 : 1;
  return a.mid(aStart, aLength).compare(b.mid(bStart, bLength));
}

int CompareNatural(QStringView a, QStringView b) {
  qsizetype i = 0, j = 0;
  while (i < a.size() && j < b.size()) {
    if (IsDigit(a[i]) && IsDigit(b[j])) {
      const int order = CompareDigitRuns(a, i, b, j);
      if (order != 0) return order;
      continue;
    }
    if (a[i] != b[j]) return a[i] < b[j] ? -1 : 1;
    ++i;
    ++j;
  }
  if (i < a.size()) return 1;
  if (j < b.size()) return -1;
  return 0;
}

// Sorts by a key worked out once per name rather than once per comparison:
// folding the case of 100,000 names on every comparison costs more than the
// rest of a listing.
template <class KeyLess>
void SortByFoldedKey(QStringList& names, KeyLess keyLess) {
  std::vector<QString> keys;
  keys.reserve(names.size());
  for (const QString& name : names) keys.push_back(name.toCaseFolded());
  std::vector<qsizetype> order(names.size());
  std::iota(order.begin(), order.end(), 0);
  std::sort(order.begin(), order.end(), [&](qsizetype x, qsizetype y) {
    if (keyLess(keys[x], keys[y])) return true;
    if (keyLess(keys[y], keys[x])) return false;
    return names[x] < names[y];
  });
  QStringList sorted;
  sorted.reserve(names.size());
  for (qsizetype index : order) sorted.push_back(std::move(names[index]));
  names = std::move(sorted);
}

bool PlainLess(const QString& a, const QString& b) { return a < b; }
bool NaturalLess(const QString& a, const QString& b) { return CompareNatural(a, b) < 0; }

}  // namespace

bool FileNameLess(const QString& a, const QString& b) {
  const QString fa = a.toCaseFolded(), fb = b.toCaseFolded();
  return fa != fb ? fa < fb : a < b;
}

void SortFileNames(QStringList& names) { SortByFoldedKey(names, PlainLess); }

bool FolderNameLess(const QString& a, const QString& b) {
  const int order = CompareNatural(a.toCaseFolded(), b.toCaseFolded());
  return order != 0 ? order < 0 : a < b;
}

void SortFolderNames(QStringList& names) { SortByFoldedKey(names, NaturalLess); }

}  // namespace browser
