#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "record/field_layout.h"
#include "record/item_hex.h"

namespace record {
namespace {

struct Run {
  int first;
  std::vector<uint8_t> bytes;
};

std::vector<uint8_t> Chars(std::string_view text) {
  return {text.begin(), text.end()};
}

// Every byte of the default record that is not 00.
std::array<uint8_t, kRecordBytes> ExpectedDefault() {
  const std::vector<Run> runs = {
      {0, {0xDE, 0xB6, 0x4F, 0x6E}},
      {20, {0x01}},
      {24, {0x5C, 0x99, 0x9F}},
      {28, {0x0D}},
      {32, {0x01}},
      {36, {0x60}},
      {40, {0x10}},
      {61, Chars("Name Unidentified")},
      {79, Chars("t")},
      {125, Chars("Name Identified")},
      {141, Chars("haste")},
      {147, Chars("f haste")},
      {189, {0x07}},
      {190, {0x03}},
      {332, {0xFF}},
      {333, {0xFF}},
      {336, {0xF4, 0x64}},
      {340, {0x26}},
      {344, {0x80, 0x3E}},
      {348, {0x10}},
      {356, {0x01}},
  };
  std::array<uint8_t, kRecordBytes> bytes{};
  for (const Run& run : runs) {
    for (size_t k = 0; k < run.bytes.size(); ++k) bytes[run.first + k] = run.bytes[k];
  }
  return bytes;
}

TEST(DefaultItemHex, Is736UpperCaseHexDigits) {
  ASSERT_EQ(DefaultItemHex.size(), static_cast<size_t>(kHexChars));
  for (size_t i = 0; i < DefaultItemHex.size(); ++i) {
    const char c = DefaultItemHex[i];
    EXPECT_TRUE((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'))
        << "character " << i << " is '" << c << "'";
  }
}

TEST(DefaultItemHex, HoldsEveryListedByteAndZeroElsewhere) {
  const ItemHex hex;
  const auto expected = ExpectedDefault();
  for (int n = 0; n < kRecordBytes; ++n) {
    EXPECT_EQ(hex.GetByte(n), expected[n]) << "byte " << n;
  }
}

TEST(DefaultItemHex, NamesEndAtTheirZeroWithOldCharactersBehind) {
  const ItemHex hex;
  EXPECT_EQ(ReadName(hex, 61), "Name Unidentified");
  EXPECT_EQ(ReadName(hex, 125), "Name Identified");
  EXPECT_EQ(hex.GetByte(78), 0);
  EXPECT_EQ(hex.GetByte(140), 0);
  EXPECT_EQ(ReadName(hex, 79), "t");
  EXPECT_EQ(ReadName(hex, 141), "haste");
  EXPECT_EQ(ReadName(hex, 147), "f haste");
}

// Showing the default item must raise no out-of-range message.
TEST(DefaultItemHex, EveryListAndCheckBoxValueIsInRange) {
  const ItemHex hex;
  for (const FieldSpec& spec : ItemFieldLayout) {
    const int value = hex.GetByte(spec.offset);
    if (spec.form == FieldForm::ListIndex) {
      EXPECT_LT(value, spec.limit) << spec.field;
    } else if (spec.form == FieldForm::CheckBox) {
      EXPECT_LE(value, spec.limit) << spec.field;
    }
  }
}

}  // namespace
}  // namespace record
