#include "record/field_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "record/code_page.h"

namespace record {
namespace {

using F = FieldForm;

struct Row {
  int offset;
  int width;
  FieldForm form;
  const char* field;
  const char* control;
  const char* label;
  int limit;
};

// The fields as the editor window is designed around them.
const Row kRows[] = {
    {4, 1, F::HexPair, "ControlCode1", "Text_ControlCode1", "Control Code", 2},
    {5, 1, F::HexPair, "ControlCode2", "Text_ControlCode2", "Control Code", 2},
    {8, 1, F::ListIndex, "ItemUse", "Combo_ItemUse", "Type", 14},
    {56, 1, F::CheckBox, "Ident", "Check_Ident", "Identified", 1},
    {60, 1, F::ListIndex, "Format", "Combo_Format", "Format", 3},
    {61, 64, F::Name, "uName", "Text_uName", "Name Unidentified", 63},
    {125, 64, F::Name, "iName", "Text_iName", "Name Identified", 63},
    {189, 1, F::ListIndex, "Place", "Combo_Place", "Placement", 8},
    {190, 1, F::ListIndex, "ShowStat", "Combo_ShowStat", "Show Stats", 6},
    {192, 1, F::ListIndex, "GraphicCode", "Combo_Graphic", "Graphic", 168},
    {196, 3, F::ThreeByteNumber, "Price", "Text_Price", "Price - Gold", 16777215},
    {200, 3, F::ThreeByteNumber, "iPrice", "Text_iPrice", "Ident. Price", 16777215},
    {204, 3, F::ThreeByteNumber, "DamMin", "Text_DamMin", "Damage", 16777215},
    {208, 3, F::ThreeByteNumber, "DamMax", "Text_DamMax", "Damage", 16777215},
    {212, 3, F::ThreeByteNumber, "AC", "Text_AC", "Armor Class", 16777215},
    {217, 1, F::CodeEntry, "Magic", "Combo_Magic", "Magic Ability", 9},
    {218, 1, F::CodeEntry, "Combat", "Combo_Combat", "Combat Ability", 9},
    {219, 1, F::CodeEntry, "AddDamage", "Combo_AddDamage", "Add Damage", 9},
    {220, 1, F::CodeEntry, "MagicType", "Combo_MagicType", "Magic Type", 45},
    {224, 1, F::ListIndex, "MagType", "Combo_MagType", "Spell Type", 44},
    {228, 3, F::ThreeByteNumber, "CharNow", "Text_CharNow", "Charges", 16777215},
    {232, 3, F::ThreeByteNumber, "ChargMax", "Text_ChargMax", "Charges", 16777215},
    {236, 1, F::OneByteNumber, "DurNow", "Text_DurNow", "Duration", 255},
    {240, 1, F::OneByteNumber, "DurMax", "Text_DurMax", "Duration", 255},
    {244, 3, F::ThreeByteNumber, "DamP", "Text_DamP", "+Damage(%)", 16777215},
    {248, 3, F::ThreeByteNumber, "ToHit", "Text_ToHit", "+ To Hit", 16777215},
    {252, 3, F::ThreeByteNumber, "ACp", "Text_ACp", "+", 16777215},
    {256, 1, F::OneByteNumber, "pStr", "Text_pStr", "STR", 255},
    {260, 1, F::OneByteNumber, "pMagic", "Text_pMagic", "MAG", 255},
    {264, 1, F::OneByteNumber, "pDex", "Text_pDex", "DEX", 255},
    {268, 1, F::OneByteNumber, "pVit", "Text_pVit", "VIT", 255},
    {272, 1, F::OneByteNumber, "pResFire", "Text_pResFire", "+Res Fire", 255},
    {276, 1, F::OneByteNumber, "pResLight", "Text_pResLight", "+Res Light.", 255},
    {280, 1, F::OneByteNumber, "pResMagic", "Text_pResMagic", "+Res Magic", 255},
    {284, 1, F::OneByteNumber, "pMana", "Text_pMana", "+ Mana", 255},
    {288, 1, F::OneByteNumber, "pHP", "Text_pHP", "+ Hit Points", 255},
    {292, 3, F::ThreeByteNumber, "DamP2", "Text_DamP2", "+Damage(%)", 16777215},
    {296, 1, F::OneByteNumber, "SpellIncrease", "Text_SpellIncrease",
     "Absorbtion && Angel        Spell Increase", 255},
    {300, 1, F::OneByteNumber, "pLR", "Text_pLR", "+ x0% Radius", 255},
    {304, 1, F::OneByteNumber, "pSpellLevel", "Text_pSpellLevel", "+ Spell Level", 255},
    {308, 1, F::CodeEntry, "Unique", "Combo_Unique", "Unique Item", 90},
    {312, 3, F::ThreeByteNumber, "FireDamFrom", "Text_FireDamFrom", "Fire Damage", 16777215},
    {316, 3, F::ThreeByteNumber, "FireDamTo", "Text_FireDamTo", "Fire Damage", 16777215},
    {320, 3, F::ThreeByteNumber, "LigFrom", "Text_LigFrom", "Lightning", 16777215},
    {324, 3, F::ThreeByteNumber, "LigTo", "Text_LigTo", "Lightning", 16777215},
    {332, 1, F::HexPair, "Prefix", "Text_Prefix", "Prefix", 2},
    {333, 1, F::HexPair, "Suffix", "Text_Suffix", "Suffix", 2},
    {352, 1, F::OneByteNumber, "ReqSTR", "Text_ReqSTR", "STR", 255},
    {353, 1, F::OneByteNumber, "ReqMAG", "Text_ReqMAG", "MAG", 255},
    {354, 1, F::OneByteNumber, "ReqDEX", "Text_ReqDEX", "DEX", 255},
    {355, 1, F::OneByteNumber, "ReqVIT", "Text_ReqVIT", "VIT", 255},
    {356, 1, F::CheckBox, "Usable", "Check_Usable", "Usable", 1},
    {360, 1, F::ListIndex, "ClassCode", "Combo_ClassCode", "Class Code", 157},
};

// The bytes no control writes, as ranges.
const char kPassThrough[] =
    "0-3, 6-7, 9-55, 57-59, 191, 193-195, 199, 203, 207, 211, 215-216, "
    "221-223, 225-227, 231, 235, 237-239, 241-243, 247, 251, 255, 257-259, "
    "261-263, 265-267, 269-271, 273-275, 277-279, 281-283, 285-287, 289-291, "
    "295, 297-299, 301-303, 305-307, 309-311, 315, 319, 323, 327-331, "
    "334-351, 357-359, 361-367";

std::set<int> ParseRanges(const std::string& text) {
  std::set<int> bytes;
  std::istringstream in(text);
  std::string item;
  while (std::getline(in, item, ',')) {
    int first = 0, last = 0;
    if (std::sscanf(item.c_str(), " %d-%d", &first, &last) != 2) last = first;
    for (int b = first; b <= last; ++b) bytes.insert(b);
  }
  return bytes;
}

TEST(ItemFieldLayout, EveryRowMatchesTheDesignedField) {
  ASSERT_EQ(std::size(kRows), ItemFieldLayout.size());
  for (size_t i = 0; i < ItemFieldLayout.size(); ++i) {
    const FieldSpec& spec = ItemFieldLayout[i];
    const Row& row = kRows[i];
    SCOPED_TRACE(row.field);
    EXPECT_EQ(spec.offset, row.offset);
    EXPECT_EQ(spec.width, row.width);
    EXPECT_EQ(spec.form, row.form);
    EXPECT_EQ(spec.field, row.field);
    EXPECT_EQ(spec.control, row.control);
    EXPECT_EQ(spec.label, row.label);
    EXPECT_EQ(spec.limit, row.limit);
  }
}

TEST(ItemFieldLayout, FieldsAndPassThroughBytesSplitTheRecordExactly) {
  std::set<int> field_bytes;
  int previous_end = 0;
  for (const FieldSpec& spec : ItemFieldLayout) {
    EXPECT_GE(spec.offset, previous_end) << spec.field << " overlaps";
    previous_end = spec.offset + spec.width;
    for (int b = spec.offset; b < spec.offset + spec.width; ++b) field_bytes.insert(b);
  }
  EXPECT_LE(previous_end, kRecordBytes);
  EXPECT_EQ(field_bytes.size(), 209u);

  std::set<int> pass_through;
  for (int b = 0; b < kRecordBytes; ++b) {
    if (!field_bytes.count(b)) pass_through.insert(b);
  }
  EXPECT_EQ(pass_through.size(), 159u);
  EXPECT_EQ(pass_through, ParseRanges(kPassThrough));
}

TEST(ItemFieldLayout, EveryThreeByteNumberIsFollowedByAPassThroughByte) {
  std::set<int> field_bytes;
  for (const FieldSpec& spec : ItemFieldLayout) {
    for (int b = spec.offset; b < spec.offset + spec.width; ++b) field_bytes.insert(b);
  }
  for (const FieldSpec& spec : ItemFieldLayout) {
    if (spec.form == FieldForm::ThreeByteNumber) {
      EXPECT_EQ(field_bytes.count(spec.offset + 3), 0u) << spec.field;
    }
  }
}

TEST(ShowOrder, WalksTheFieldsInTheOrderARecordIsShown) {
  const std::vector<std::string> expected = {
      "ControlCode1", "ControlCode2", "ItemUse", "Ident", "Format", "uName",
      "iName", "Place", "ShowStat", "GraphicCode", "Price", "iPrice",
      "DamMin", "DamMax", "AC", "Magic", "Combat", "AddDamage", "MagicType",
      "MagType", "CharNow", "ChargMax", "DurNow", "DurMax", "DamP", "ToHit",
      "ACp", "pStr", "pMagic", "pDex", "pVit", "pResFire", "pResLight",
      "pResMagic", "pMana", "pHP", "DamP2", "SpellIncrease", "pLR",
      "pSpellLevel", "Unique", "FireDamFrom", "FireDamTo", "LigFrom", "LigTo",
      "Prefix", "Suffix", "ReqSTR", "ReqMAG", "ReqDEX", "ReqVIT", "ClassCode",
      "Usable"};
  std::vector<std::string> walked;
  for (int row : ShowOrder()) {
    ASSERT_GE(row, 0);
    ASSERT_LT(row, kFieldCount);
    walked.emplace_back(ItemFieldLayout[row].field);
  }
  EXPECT_EQ(walked, expected);
}

TEST(FindFieldByControl, FindsEachRowByItsControlAndNothingElse) {
  for (const FieldSpec& spec : ItemFieldLayout) {
    EXPECT_EQ(FindFieldByControl(spec.control), &spec) << spec.control;
  }
  EXPECT_EQ(FindFieldByControl("Combo_Graphic")->offset, 192);
  for (const char* unknown : {"", "Text_TempEar", "Command_Indestructible",
                              "text_iName", "Text_iName "}) {
    EXPECT_EQ(FindFieldByControl(unknown), nullptr) << '"' << unknown << '"';
  }
}

class ThreeByteTest : public testing::Test {
 protected:
  void Put(int n, const std::string& pair) { hex.PutHexByte(n, pair); }
  ItemHex hex;
};

TEST_F(ThreeByteTest, ReadsLittleEndianAndNeverTheFourthByte) {
  Put(196, "FF");
  Put(197, "FF");
  Put(198, "FF");
  Put(199, "7F");
  EXPECT_EQ(Read24Bit(hex, 196), 16777215u);
  Put(196, "00");
  Put(197, "01");
  Put(198, "00");
  EXPECT_EQ(Read24Bit(hex, 196), 256u);
  Put(196, "0a");
  Put(197, "zz");
  Put(198, "ab");
  EXPECT_EQ(Read24Bit(hex, 196), 10u + 65536u * 0xAB);
}

TEST_F(ThreeByteTest, EveryNumberFieldRoundTripsItsLimitsAndKeepsByteNPlus3) {
  for (const FieldSpec& spec : ItemFieldLayout) {
    if (spec.form != FieldForm::ThreeByteNumber) continue;
    Put(spec.offset + 3, "C3");
    for (uint32_t value : {0u, 1u, 255u, 256u, 65535u, 65536u, 16777215u}) {
      hex.Put24Bit(spec.offset, std::to_string(value));
      EXPECT_EQ(Read24Bit(hex, spec.offset), value) << spec.field;
    }
    hex.Put24Bit(spec.offset, "16777216");
    EXPECT_EQ(Read24Bit(hex, spec.offset), 16777215u) << spec.field;
    EXPECT_EQ(hex.GetHexByte(spec.offset + 3), "C3") << spec.field;
  }
}

// Fills a name field with bytes, no zero among them unless given.
void FillBytes(ItemHex& hex, int start, const std::string& bytes) {
  for (size_t k = 0; k < bytes.size(); ++k) {
    hex.PutHexByte(start + static_cast<int>(k),
                   ByteToPair(static_cast<uint8_t>(bytes[k])));
  }
}

struct ReadNameCase {
  const char* what;
  std::string bytes;  // written from the field's first byte
  std::string name;
};
void PrintTo(const ReadNameCase& c, std::ostream* os) { *os << c.what; }

class ReadNameTest : public testing::TestWithParam<ReadNameCase> {};

TEST_P(ReadNameTest, ReadsUpToTheFirstZeroOrSixtyFourBytes) {
  for (int start : {61, 125}) {
    ItemHex hex;
    FillBytes(hex, start, GetParam().bytes);
    EXPECT_EQ(ReadName(hex, start), GetParam().name)
        << GetParam().what << " at " << start;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Names, ReadNameTest,
    testing::Values(
        ReadNameCase{"zero first", std::string(1, '\0') + "abc", ""},
        ReadNameCase{"three letters, zero, three more",
                     std::string("abc\0def\0", 8), "abc"},
        // Byte 189 behind iName holds 07 in the default record.
        ReadNameCase{"no zero in 64 bytes", std::string(64, 'A'),
                     std::string(64, 'A')},
        ReadNameCase{"bytes 128 to 255", std::string("\x80\xE9\xFF\0", 4),
                     "\x80\xE9\xFF"}));

TEST(ReadName, TakesTheZeroOfAPairTypedAsNonDigits) {
  ItemHex hex;
  hex.PutHexByte(125, "4E");
  hex.PutHexByte(126, "zz");  // pair value 0 ends the name
  EXPECT_EQ(ReadName(hex, 125), "N");
}

struct WriteNameCase {
  const char* what;
  int start;
  std::string bytes;
  int zero_at;
};
void PrintTo(const WriteNameCase& c, std::ostream* os) { *os << c.what; }

class WriteNameTest : public testing::TestWithParam<WriteNameCase> {};

TEST_P(WriteNameTest, WritesOneBytePerCharacterThenAZeroAndNothingBehind) {
  const WriteNameCase& c = GetParam();
  ItemHex hex;
  ASSERT_TRUE(hex.SetText(std::string(kHexChars, '7')));
  const ItemHex before = hex;
  WriteName(hex, c.start, c.bytes);
  const int written = c.zero_at - c.start;
  for (int k = 0; k < written; ++k) {
    EXPECT_EQ(hex.GetByte(c.start + k), static_cast<uint8_t>(c.bytes[k]))
        << c.what << ", byte " << c.start + k;
  }
  EXPECT_EQ(hex.GetHexByte(c.zero_at), "00") << c.what;
  for (int n = 0; n < kRecordBytes; ++n) {
    if (n >= c.start && n <= c.zero_at) continue;
    EXPECT_EQ(hex.GetHexByte(n), before.GetHexByte(n)) << c.what << ", byte " << n;
  }
  EXPECT_EQ(ReadName(hex, c.start), c.bytes.substr(0, written)) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Names, WriteNameTest,
    testing::Values(
        WriteNameCase{"empty uName", 61, "", 61},
        WriteNameCase{"empty iName", 125, "", 125},
        WriteNameCase{"four letters", 61, "Name", 65},
        WriteNameCase{"63 characters in uName", 61, std::string(63, 'x'), 124},
        WriteNameCase{"63 characters in iName", 125, std::string(63, 'x'), 188},
        WriteNameCase{"70 characters are cut to 63", 125, std::string(70, 'y'), 188},
        WriteNameCase{"bytes 128 to 255", 61, "\x80\xA0\xE9\xFF", 65}));

TEST(WriteName, ShorterNameLeavesTheTailOfTheLongerOneBehindItsZero) {
  ItemHex hex;  // uName "Name Unidentified", its zero at 78, "t" at 79
  WriteName(hex, 61, "Name");
  EXPECT_EQ(ReadName(hex, 61), "Name");
  EXPECT_EQ(ReadName(hex, 66), "Unidentified");
  EXPECT_EQ(ReadName(hex, 79), "t");
  EXPECT_EQ(hex.Text().substr(132), ItemHex().Text().substr(132));
}

TEST(WriteName, TypedTextGoesThroughTheCodePageOneBytePerCharacter) {
  ItemHex hex;
  WriteName(hex, 125, ToCodePage(u"\u00C9p\u00E9e \u20AC\u4E2D"));
  EXPECT_EQ(ReadName(hex, 125), "\xC9p\xE9" "e \x80?");
  EXPECT_EQ(FromCodePage(ReadName(hex, 125)), u"\u00C9p\u00E9e \u20AC?");
  EXPECT_EQ(hex.GetByte(132), 0);
}

}  // namespace
}  // namespace record
