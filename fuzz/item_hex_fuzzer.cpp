// Drives the pair value and the four accessors of ItemHex with arbitrary
// texts and offsets. The record must keep its 736 characters whatever
// arrives, every byte must read as the pair value of its two characters, and
// each write must change exactly the characters it owns or nothing.

#include <fuzzer/FuzzedDataProvider.h>

#include <charconv>
#include <climits>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "record/field_layout.h"
#include "record/item_hex.h"

namespace {

using record::ItemHex;
using record::kHexChars;
using record::kRecordBytes;
using record::PairValue;

bool IsPassedOver(char c) { return c == ' ' || c == '\t' || c == '\n'; }
bool IsHexDigit(char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}
bool IsUpperHex(std::string_view s) {
  for (char c : s) {
    if (!IsHexDigit(c) || (c >= 'a' && c <= 'f')) return false;
  }
  return true;
}

// The pair value computed another way: drop what is passed over, keep the
// leading run of hex digits and let the standard library read it.
int ExpectedPairValue(std::string_view text) {
  std::string digits;
  for (char c : text) {
    if (IsPassedOver(c)) continue;
    if (!IsHexDigit(c)) break;
    digits.push_back(c);
  }
  if (digits.empty()) return 0;
  uint64_t value = 0;
  const auto [end, error] =
      std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
  if (error == std::errc::result_out_of_range || value > INT_MAX) return INT_MAX;
  FUZZ_REQUIRE(end == digits.data() + digits.size());
  return static_cast<int>(value);
}

void CheckPairValue(std::string_view text) {
  FUZZ_REQUIRE(PairValue(text) == ExpectedPairValue(text));
}

void CheckWholeRecord(const ItemHex& hex) {
  const std::string& text = hex.Text();
  FUZZ_REQUIRE(text.size() == static_cast<size_t>(kHexChars));
  for (int n = 0; n < kRecordBytes; ++n) {
    const std::string pair = hex.GetHexByte(n);
    FUZZ_REQUIRE(pair == text.substr(2 * n, 2));
    FUZZ_REQUIRE(hex.GetByte(n) == static_cast<uint8_t>(PairValue(pair)));
  }
}

// Mostly offsets near the record, sometimes any int at all.
int PickOffset(FuzzedDataProvider& in) {
  return in.ConsumeBool() ? in.ConsumeIntegralInRange(-3, kRecordBytes + 2)
                          : in.ConsumeIntegral<int>();
}

void ReadOutside(FuzzedDataProvider& in, const ItemHex& hex) {
  const int n = PickOffset(in);
  if (n >= 0 && n < kRecordBytes) return;  // CheckWholeRecord covers these
  FUZZ_REQUIRE(hex.GetHexByte(n).empty());
  FUZZ_REQUIRE(hex.GetByte(n) == 0);
}

void PutPair(FuzzedDataProvider& in, ItemHex& hex) {
  const int n = PickOffset(in);
  const std::string pair = in.ConsumeRandomLengthString(4);
  std::string expected = hex.Text();
  if (n >= 0 && n < kRecordBytes && (pair.size() == 1 || pair.size() == 2)) {
    expected.replace(2 * n, 2, pair.size() == 1 ? "0" + pair : pair);
  }
  hex.PutHexByte(n, pair);
  FUZZ_REQUIRE(hex.Text() == expected);
}

// A decimal text the record can take, or anything else at all.
std::string PickDecimal(FuzzedDataProvider& in) {
  switch (in.ConsumeIntegralInRange(0, 2)) {
    case 0:
      return std::to_string(in.ConsumeIntegralInRange<uint32_t>(0, 17000000));
    case 1:
      return std::string(in.ConsumeIntegralInRange(0, 12), '0') +
             std::to_string(in.ConsumeIntegral<uint64_t>());
    default:
      return in.ConsumeRandomLengthString(24);
  }
}

void Put24(FuzzedDataProvider& in, ItemHex& hex) {
  const int n = PickOffset(in);
  const std::string decimal = PickDecimal(in);
  const std::string before = hex.Text();

  uint64_t value = 0;
  const auto [end, error] =
      std::from_chars(decimal.data(), decimal.data() + decimal.size(), value);
  const bool writes = !decimal.empty() && error == std::errc() &&
                      end == decimal.data() + decimal.size() &&
                      value < 16777216 && n >= 0 && n <= kRecordBytes - 3;

  hex.Put24Bit(n, decimal);
  const std::string& after = hex.Text();
  if (!writes) {
    FUZZ_REQUIRE(after == before);
    return;
  }
  FUZZ_REQUIRE(record::Read24Bit(hex, n) == value);
  FUZZ_REQUIRE(IsUpperHex(std::string_view(after).substr(2 * n, 6)));
  FUZZ_REQUIRE(after.compare(0, 2 * n, before, 0, 2 * n) == 0);
  FUZZ_REQUIRE(after.compare(2 * n + 6, std::string::npos, before, 2 * n + 6,
                             std::string::npos) == 0);
}

void ReplaceWhole(FuzzedDataProvider& in, ItemHex& hex) {
  const std::string before = hex.Text();
  std::string text = in.ConsumeBool()
                         ? in.ConsumeRandomLengthString(kHexChars + 8)
                         : in.ConsumeBytesAsString(kHexChars);
  const bool taken = hex.SetText(text);
  FUZZ_REQUIRE(taken == (text.size() == static_cast<size_t>(kHexChars)));
  FUZZ_REQUIRE(hex.Text() == (taken ? text : before));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider in(data, size);
  ItemHex hex;
  FUZZ_REQUIRE(hex.Text() == record::DefaultItemHex);
  for (int step = 0; step < 64 && in.remaining_bytes() > 0; ++step) {
    switch (in.ConsumeIntegralInRange(0, 4)) {
      case 0: CheckPairValue(in.ConsumeRandomLengthString(24)); break;
      case 1: ReadOutside(in, hex); break;
      case 2: PutPair(in, hex); break;
      case 3: Put24(in, hex); break;
      default: ReplaceWhole(in, hex); break;
    }
    CheckWholeRecord(hex);
  }
  return 0;
}
