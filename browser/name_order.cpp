#include "browser/name_order.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <numeric>
#include <string_view>

#include "platform/ascii_text.h"
#include "platform/system_path.h"

namespace browser {

namespace {

using platform::AsciiLower;
using platform::IsAscii;
using platform::TextSpan;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The key of a name that is not plain ASCII: its text with letter case
// folded, in bytes again: UTF-8, whose byte order is the order of its
// characters, and any byte that is not text as it was.
std::string FoldedKey(const QString& name) {
  return platform::PathToSystem(name.toCaseFolded()).toStdString();
}

// Up to eight bytes of a name from its first, as one number whose order is
// theirs (the first byte the highest), zeros after the name's end.
uint64_t EightBytes(std::string_view name, size_t from) {
  const size_t left = name.size() - from;
  uint64_t word = 0;
  if (left >= 8) {
    std::memcpy(&word, name.data() + from, 8);
    return __builtin_bswap64(word);
  }
  if (left == 0) return 0;
  if (name.size() >= 8) {  // the last eight bytes, those compared already shifted out
    std::memcpy(&word, name.data() + name.size() - 8, 8);
    return __builtin_bswap64(word) << (8 * (8 - left));
  }
  for (size_t i = from; i < from + 8; ++i) {
    word = word << 8 | (i < name.size() ? static_cast<unsigned char>(name[i]) : 0);
  }
  return word;
}

// The eight bytes with "A" to "Z" turned to lower case, all at once: a byte
// is a capital when its low seven bits lie from 0x41 to 0x5A and its top
// bit is clear.
uint64_t FoldedEight(uint64_t word) {
  constexpr uint64_t kLow7 = 0x7F7F7F7F7F7F7F7FULL, kTop = 0x8080808080808080ULL;
  const uint64_t low = word & kLow7;
  const uint64_t fromA = low + 0x3F3F3F3F3F3F3F3FULL, pastZ = low + 0x2525252525252525ULL;
  const uint64_t capitals = fromA & ~pastZ & ~word & kTop;
  return word | capitals >> 2;
}

// Names are compared eight bytes at a time: sorting 100,000 names makes
// some two million comparisons.
int ComparePlain(std::string_view a, std::string_view b) {
  const size_t common = std::min(a.size(), b.size());
  for (size_t i = 0;; i += 8) {
    const uint64_t x = FoldedEight(EightBytes(a, i)), y = FoldedEight(EightBytes(b, i));
    if (x != y) return x < y ? -1 : 1;
    if (i + 8 >= common) break;
  }
  return a.size() == b.size() ? 0 : a.size() < b.size() ? -1 : 1;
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
    // Letter case of plain ASCII is folded as names are compared, so that
    // the usual name needs no key of its own.
    const unsigned char x = AsciiLower(a[i]), y = AsciiLower(b[j]);
    if (x != y) return x < y ? -1 : 1;
    ++i;
    ++j;
  }
  if (i < a.size()) return 1;
  if (j < b.size()) return -1;
  return 0;
}

int Compare(NameOrder order, std::string_view a, std::string_view b) {
  return order == NameOrder::Natural ? CompareNatural(a, b) : ComparePlain(a, b);
}

bool Less(NameOrder order, const QString& a, const QString& b) {
  auto key = [](const QString& name) {
    const QByteArray bytes = platform::PathToSystem(name);
    const std::string_view view(bytes.constData(), static_cast<size_t>(bytes.size()));
    return IsAscii(view) ? std::string(view) : FoldedKey(name);
  };
  const int found = Compare(order, key(a), key(b));
  return found != 0 ? found < 0 : platform::PathToSystem(a) < platform::PathToSystem(b);
}

}  // namespace

void SortNames(platform::TextTable& names, NameOrder order) {
  TextSpan* const spans = names.SpansToReorder();
  TextSpan* const end = spans + names.Count();
  auto before = [order](std::string_view keyX, std::string_view nameX, std::string_view keyY,
                        std::string_view nameY) {
    const int found = Compare(order, keyX, keyY);
    return found != 0 ? found < 0 : nameX < nameY;
  };
  // The usual folder holds plain ASCII names only: each is its own key, and
  // the names are sorted where they stand.
  if (std::all_of(spans, end, [&](TextSpan name) { return IsAscii(names.BytesAt(name)); })) {
    std::sort(spans, end, [&](TextSpan x, TextSpan y) {
      const std::string_view a = names.BytesAt(x), b = names.BytesAt(y);
      return before(a, a, b, b);
    });
    return;
  }
  // Otherwise each name gets a key of its own, folded once, and the names
  // are put in the order of their keys.
  platform::TextTable keys;
  for (int i = 0; i < names.Count(); ++i) {
    const std::string_view name = names.Bytes(i);
    if (IsAscii(name)) {
      keys.Append(name);
    } else {
      keys.Append(FoldedKey(platform::PathFromSystem(name.data(), static_cast<qsizetype>(name.size()))));
    }
  }
  const std::vector<TextSpan> unsorted(spans, end);
  std::vector<int> byKey(unsorted.size());
  std::iota(byKey.begin(), byKey.end(), 0);
  auto name = [&](int i) { return names.BytesAt(unsorted[static_cast<size_t>(i)]); };
  std::sort(byKey.begin(), byKey.end(),
            [&](int x, int y) { return before(keys.Bytes(x), name(x), keys.Bytes(y), name(y)); });
  for (size_t i = 0; i < byKey.size(); ++i) spans[i] = unsorted[static_cast<size_t>(byKey[i])];
}

bool FileNameLess(const QString& a, const QString& b) { return Less(NameOrder::Alphabetical, a, b); }

bool FolderNameLess(const QString& a, const QString& b) { return Less(NameOrder::Natural, a, b); }

}  // namespace browser
