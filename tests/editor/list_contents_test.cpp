#include "editor/list_contents.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

namespace editor {
namespace {

using Entries = const std::vector<std::string>& (*)();

struct NamedList {
  const char* name;
  Entries entries;
};

const NamedList kAllLists[] = {
    {"ItemUse", ItemUseEntries},     {"Format", FormatEntries},
    {"Place", PlaceEntries},         {"ShowStat", ShowStatEntries},
    {"Graphic", GraphicEntries},     {"MagType", MagTypeEntries},
    {"ClassCode", ClassCodeEntries}, {"Magic", MagicEntries},
    {"Combat", CombatEntries},       {"AddDamage", AddDamageEntries},
    {"MagicType", MagicTypeEntries}, {"Unique", UniqueEntries},
};

std::string Hex2(std::size_t value) {
  constexpr char kDigits[] = "0123456789ABCDEF";
  return {kDigits[value / 16], kDigits[value % 16]};
}

TEST(ListContents, EveryListHasItsNumberOfEntries) {
  struct Case {
    Entries entries;
    std::size_t count;
  };
  const Case cases[] = {
      {ItemUseEntries, 14},   {FormatEntries, 3},     {PlaceEntries, 8},
      {ShowStatEntries, 6},   {GraphicEntries, 168},  {MagTypeEntries, 44},
      {ClassCodeEntries, 157}, {MagicEntries, 9},     {CombatEntries, 9},
      {AddDamageEntries, 9},  {MagicTypeEntries, 45}, {UniqueEntries, 90},
  };
  ASSERT_EQ(std::size(cases), std::size(kAllLists));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(cases[i].entries().size(), cases[i].count) << kAllLists[i].name;
  }
}

// Catches typographic quotes, stray control characters and padding slipped
// into a table.
TEST(ListContents, EntriesArePrintableAsciiWithoutOuterBlanks) {
  for (const NamedList& list : kAllLists) {
    for (const std::string& entry : list.entries()) {
      ASSERT_FALSE(entry.empty()) << list.name;
      EXPECT_NE(entry.front(), ' ') << list.name << ": " << entry;
      EXPECT_NE(entry.back(), ' ') << list.name << ": " << entry;
      for (char c : entry) {
        EXPECT_TRUE(c >= 0x20 && c < 0x7F) << list.name << ": " << entry;
      }
    }
  }
}

TEST(ListContents, EntriesAtTheirPlaces) {
  struct Case {
    const char* list;
    Entries entries;
    std::size_t index;
    const char* text;
  };
  const Case cases[] = {
      {"ItemUse", ItemUseEntries, 0, "Book/Scroll"},
      {"ItemUse", ItemUseEntries, 13, "Amulet"},
      {"Format", FormatEntries, 2, "Unique"},
      {"Place", PlaceEntries, 7, "NonEquip"},
      {"ShowStat", ShowStatEntries, 5, "Display Ear Level"},
      {"Graphic", GraphicEntries, 0, "00 Potion of Full Mana"},
      {"Graphic", GraphicEntries, 0x1A, "1A Red Golbe"},
      {"Graphic", GraphicEntries, 0x21, "21 Potion of Full Rejuvanation"},
      {"Graphic", GraphicEntries, 155, "9B Skull Staff"},
      {"Graphic", GraphicEntries, 156, "9C Unknown code"},
      {"Graphic", GraphicEntries, 157, "9D Padded Plate"},
      {"Graphic", GraphicEntries, 167, "A7 Stone Bow"},
      {"MagType", MagTypeEntries, 0, "None"},
      {"MagType", MagTypeEntries, 32, "Rescurrent"},
      {"MagType", MagTypeEntries, 36, "Bone Spirit"},
      {"MagType", MagTypeEntries, 37, "Unknown"},
      {"MagType", MagTypeEntries, 38, "Unknown"},
      {"MagType", MagTypeEntries, 39, "Unknown"},
      {"MagType", MagTypeEntries, 40, "Lightning Wall"},
      {"MagType", MagTypeEntries, 43, "Reflect"},
      {"ClassCode", ClassCodeEntries, 0, "0 Gold"},
      {"ClassCode", ClassCodeEntries, 2, "2 Buckler"},
      {"ClassCode", ClassCodeEntries, 14, "14 Veil of Steel (18 AC Helm/Sable)"},
      {"ClassCode", ClassCodeEntries, 34, "34 Scroll of Resurrect"},
      {"ClassCode", ClassCodeEntries, 48, "48 Cap"},
      {"ClassCode", ClassCodeEntries, 71, "71 Buckler"},
      {"ClassCode", ClassCodeEntries, 108, "108 Scroll of Apocalypse"},
      {"ClassCode", ClassCodeEntries, 113, "113 Dagger"},
      {"ClassCode", ClassCodeEntries, 150, "150 War Staff"},
      {"ClassCode", ClassCodeEntries, 151, "151 Ring"},
      {"ClassCode", ClassCodeEntries, 152, "152 Ring"},
      {"ClassCode", ClassCodeEntries, 153, "153 Ring"},
      {"ClassCode", ClassCodeEntries, 154, "154 Amulet"},
      {"ClassCode", ClassCodeEntries, 156, "156 CRASH FROM HERE !!!!"},
      {"Magic", MagicEntries, 4, "08 Bear: Knocks Target Back"},
      {"Combat", CombatEntries, 8, "80 Harmony : Fastest Hit Recovery"},
      {"AddDamage", AddDamageEntries, 5, "10 Thieves: Absorb Half Trap Dammage"},
      {"MagicType", MagicTypeEntries, 0, "00 None"},
      {"MagicType", MagicTypeEntries, 0x1B, "1B Unknown code"},
      {"MagicType", MagicTypeEntries, 0x29, "29 Unknown code"},
      {"MagicType", MagicTypeEntries, 0x2A, "2A Map of the Stars"},
      {"MagicType", MagicTypeEntries, 0x2C, "2C Spectral Elixir"},
      {"Unique", UniqueEntries, 0, "00 The Butcher's Cleaver"},
      {"Unique", UniqueEntries, 0x59, "59 Ring of Engagement"},
  };
  for (const Case& c : cases) {
    const std::vector<std::string>& entries = c.entries();
    ASSERT_LT(c.index, entries.size()) << c.list;
    EXPECT_EQ(entries[c.index], c.text) << c.list << " index " << c.index;
  }
}

TEST(ListContents, RepeatedNamesStayUnsorted) {
  const std::vector<std::string>& classes = ClassCodeEntries();
  for (std::size_t i = 35; i <= 47; ++i) {
    EXPECT_EQ(classes[i], std::to_string(i) + " CRASH!!!!!!!!!");
  }
  for (std::size_t i = 109; i <= 112; ++i) {
    EXPECT_EQ(classes[i], std::to_string(i) + " Magic Book.");
  }
}

// Every index of the long lists equals its code, so an entry found by index
// shows the code the record holds.
TEST(ListContents, LongListEntriesBeginWithTheirCode) {
  struct Case {
    const char* list;
    Entries entries;
    bool hex;
  };
  const Case cases[] = {
      {"Graphic", GraphicEntries, true},
      {"MagicType", MagicTypeEntries, true},
      {"Unique", UniqueEntries, true},
      {"ClassCode", ClassCodeEntries, false},
  };
  for (const Case& c : cases) {
    const std::vector<std::string>& entries = c.entries();
    for (std::size_t i = 0; i < entries.size(); ++i) {
      const std::string prefix = (c.hex ? Hex2(i) : std::to_string(i)) + " ";
      EXPECT_EQ(entries[i].substr(0, prefix.size()), prefix) << c.list << " index " << i;
      EXPECT_GT(entries[i].size(), prefix.size()) << c.list << " index " << i;
    }
  }
}

TEST(ListContents, BitCodeEntriesAndCompletionsBeginWithTheirCode) {
  const NamedList cases[] = {
      {"Magic", MagicEntries},
      {"Combat", CombatEntries},
      {"AddDamage", AddDamageEntries},
      {"MagicCompletions", MagicCompletions},
      {"CombatCompletions", CombatCompletions},
      {"AddDamageCompletions", AddDamageCompletions},
  };
  for (const NamedList& c : cases) {
    const std::vector<std::string>& texts = c.entries();
    ASSERT_EQ(texts.size(), kBitCodes.size()) << c.name;
    for (std::size_t i = 0; i < kBitCodes.size(); ++i) {
      EXPECT_EQ(texts[i].substr(0, 3), std::string(kBitCodes[i]) + " ") << c.name << " index " << i;
    }
  }
}

TEST(ListContents, CombatAndAddDamageCompleteToTheirEntries) {
  EXPECT_EQ(CombatCompletions(), CombatEntries());
  EXPECT_EQ(AddDamageCompletions(), AddDamageEntries());
}

// Only 08, 40 and 80 differ, each by a blank before the colon.
TEST(ListContents, MagicCompletionsDifferFromEntriesOnlyByTheBlankBeforeTheColon) {
  const std::vector<std::string>& entries = MagicEntries();
  const std::vector<std::string>& completions = MagicCompletions();
  ASSERT_EQ(completions.size(), entries.size());
  for (std::size_t i = 0; i < kBitCodes.size(); ++i) {
    const std::string_view code = kBitCodes[i];
    if (code == "08" || code == "40" || code == "80") {
      std::string spaced = entries[i];
      const std::size_t colon = spaced.find(':');
      ASSERT_NE(colon, std::string::npos) << code;
      ASSERT_NE(spaced[colon - 1], ' ') << code;
      spaced.insert(colon, " ");
      EXPECT_EQ(completions[i], spaced) << code;
    } else {
      EXPECT_EQ(completions[i], entries[i]) << code;
    }
  }
  EXPECT_EQ(completions[4], "08 Bear : Knocks Target Back");
  EXPECT_EQ(completions[7], "40 Vampire : Steals 5% Mana");
  EXPECT_EQ(completions[8], "80 Leech : Steals 3% Life");
}

}  // namespace
}  // namespace editor
