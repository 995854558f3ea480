// Builds ears from any name bytes, class and level text. The record is
// checked against the ear assembled another way, digit group by digit group
// as the ear maker joins them, and must load as a whole record.

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "ear/ear_builder.h"
#include "fuzz/fuzz_check.h"
#include "record/field_layout.h"
#include "record/item_hex.h"

namespace {

using ear::EarClass;

std::string Zeros(int bytes) { return std::string(2 * static_cast<size_t>(bytes), '0'); }

std::string Digits(std::string_view bytes) {
  std::string digits;
  for (char c : bytes) digits += record::ByteToPair(static_cast<uint8_t>(c));
  return digits;
}

// Leading blanks passed over, then decimal digits, held to one byte.
int ExpectedLevel(std::string_view text) {
  const size_t start = text.find_first_not_of(" \t\n");
  if (start == std::string_view::npos) return 0;
  int value = 0;
  for (size_t i = start; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    value = std::min(255, value * 10 + (text[i] - '0'));
  }
  return value;
}

std::string ExpectedEar(std::string_view name, EarClass cls, std::string_view level) {
  std::string nameDigits = Digits(name.substr(0, ear::kMaxNameLength));
  nameDigits.resize(30, '0');
  const char* classDigits = cls == EarClass::Warrior ? "14" : cls == EarClass::Rogue ? "15" : "13";
  std::string hex;
  for (int start : {10, 8, 6, 4, 2, 0}) hex += nameDigits.substr(start, 2);
  hex += Zeros(55) + Digits("Ear of ");
  hex += nameDigits;
  hex += Zeros(42) + Digits("Heart") + Zeros(59) + "070500";
  hex += classDigits;
  hex += Zeros(3);
  hex += record::ByteToPair(static_cast<uint8_t>(ExpectedLevel(level)));
  hex += Zeros(23) + "2B" + Zeros(111) + "FFFF" + Zeros(22) + "01" + Zeros(3) + "17" + Zeros(7);
  return hex;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider in(data, size);
  const auto cls = static_cast<EarClass>(in.ConsumeIntegralInRange(0, 2));
  const std::string level = in.ConsumeRandomLengthString(8);
  const std::string name = in.ConsumeRemainingBytesAsString();

  FUZZ_REQUIRE(ear::LevelValue(level) == ExpectedLevel(level));
  FUZZ_REQUIRE(ear::LevelNeedsReset(level) == (ExpectedLevel(level) < 1));

  const std::string hex = ear::BuildEarHex(name, cls, level);
  if (name.empty()) {
    FUZZ_REQUIRE(hex.empty());
    return 0;
  }
  FUZZ_REQUIRE(hex == ExpectedEar(name, cls, level));
  record::ItemHex item;
  FUZZ_REQUIRE(item.SetText(hex));
  const std::string kept = name.substr(0, std::min(name.find('\0'), size_t{ear::kMaxNameLength}));
  FUZZ_REQUIRE(record::ReadName(item, 61) == "Ear of " + kept);
  FUZZ_REQUIRE(record::ReadName(item, 125) == "Heart");
  return 0;
}
