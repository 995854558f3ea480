#include "editor/list_contents.h"

#include <cstddef>
#include <iterator>
#include <span>

namespace editor {
namespace {

// Name tables of the long lists: the position of a name is the value it
// stands for, so every value from 0 up has a row, repeated names included.

constexpr std::string_view kGraphicNames[] = {
    "Potion of Full Mana",  // 00
    "White Scroll",  // 01
    "Brown Scroll",  // 02
    "Blue Scroll",  // 03
    "Small Gold Pile",  // 04
    "Medium Gold Pile",  // 05
    "Large Gold Pile",  // 06
    "Thick Ring",  // 07
    "Ruby Ring",  // 08
    "Thorny Ring",  // 09
    "Sapphire Ring",  // 0A
    "Skull Ring",  // 0B
    "Metal Ring",  // 0C
    "Ebony Gold Ring",  // 0D
    "Orange Gem Gold Ring",  // 0E
    "Spectral Elixir",  // 0F
    "Large Rainbow Vial",  // 10
    "Ruby Vial",  // 11
    "Steel Blue Diamond Ring",  // 12
    "Right Ear Steel Earring",  // 13
    "Right Ear",  // 14
    "Left Ear Gold Earring",  // 15
    "Hellraiser Orb",  // 16
    "Hellraiser Box",  // 17
    "Hellraiser Pyramid",  // 18
    "Large Ruby",  // 19
    "Red Golbe",  // 1A
    "Blue Sapphire Cube",  // 1B
    "Orange Pyramid",  // 1C
    "Thin Black Vial",  // 1D
    "Large Black Vial",  // 1E
    "Elixir of Vitality",  // 1F
    "Potion of Healing",  // 20
    "Potion of Full Rejuvanation",  // 21
    "Elixir of Magic",  // 22
    "Potion of Full Healing",  // 23
    "Elixir of Dexterity",  // 24
    "Potion of Rejuvenation",  // 25
    "Elixir of Strength",  // 26
    "Potion of Mana",  // 27
    "Brain",  // 28
    "Claw",  // 29
    "Tooth",  // 2A
    "Brush",  // 2B
    "Blue Ivory Amulet",  // 2C
    "Standard Amulet",  // 2D
    "Black Eye Amulet",  // 2E
    "Bug Brooch",  // 2F
    "Ankh",  // 30
    "Pouch",  // 31
    "Bastard Dagger",  // 32
    "Red Handle Dagger",  // 33
    "A Bottle o' Brew",  // 34
    "Jagged Dagger",  // 35
    "Black Handle Dagger",  // 36
    "Snap Blade",  // 37
    "Long Sword",  // 38
    "Great Sword (Bastard Sword)",  // 39
    "Jagged Sword",  // 3A
    "Mace",  // 3B
    "Red Handle Sword",  // 3C
    "Emperor's Great Sword",  // 3D
    "Curved Blade",  // 3E
    "Morning Star",  // 3F
    "Short Sword",  // 40
    "Claymore",  // 41
    "Wooden Club",  // 42
    "Sabre",  // 43
    "Legion Sword",  // 44
    "Bone Club",  // 45
    "Spiked Club",  // 46
    "A Board With A Nail",  // 47
    "Pirate Sword",  // 48
    "Blood Angel Sword",  // 49
    "Pain Sword",  // 4A
    "Helm",  // 4B
    "Rock",  // 4C
    "Spiked Crown",  // 4D
    "Thanatos' Crown",  // 4E
    "Leorics Crown",  // 4F
    "Jester Cap",  // 50
    "Jeweled Helm",  // 51
    "Goggled Helm",  // 52
    "Buckler",  // 53
    "Horned Helm",  // 54
    "Great War Helm",  // 55
    "Black Book",  // 56
    "Red Book",  // 57
    "Blue Book",  // 58
    "Black Mushroom",  // 59
    "Skull Cap",  // 5A
    "Cap",  // 5B
    "Mined Gold",  // 5C
    "Cushioned Skull Cap",  // 5D
    "Red Tunic",  // 5E
    "Crown",  // 5F
    "Map/Diagram",  // 60
    "Tome of Knowledge",  // 61
    "Roman Legion Helm",  // 62
    "Samurai Helm",  // 63
    "Great Shield of Lightning",  // 64
    "Double Bladed Axe",  // 65
    "Bow",  // 66
    "Field Plate/Plate Mail",  // 67
    "Hack Axe",  // 68
    "Round Shield",  // 69
    "Butcher's Cleaver",  // 6A
    "Studded Black Leather Armor",  // 6B
    "Bone Bow",  // 6C
    "Red Striped Staff",  // 6D
    "Blood War Sword",  // 6E
    "Chain Mail Dress",  // 6F
    "Throwing Axe",  // 70
    "Kite Shield",  // 71
    "Chain Mail",  // 72
    "Thick Shield",  // 73
    "Grinning Death Shield",  // 74
    "Devil's Shield",  // 75
    "Hunter's Bow",  // 76
    "Ugly One-Horned Mule Bow",  // 77
    "Fish Bow",  // 78
    "Hammer",  // 79
    "Steel Hammer (Maul)",  // 7A
    "Ruby Staff (Long Staff)",  // 7B
    "Hooked Spear",  // 7C
    "Shaman's Staff",  // 7D
    "Tavern Sign",  // 7E
    "Leather Roman Legion Armor",  // 7F
    "Rags",  // 80
    "Pajama Armor",  // 81
    "Three Ball Chain Whip",  // 82
    "Morning Star",  // 83
    "Tower Shield",  // 84
    "Warrior's Bow",  // 85
    "Katana",  // 86
    "Cloth Tunic",  // 87
    "Samurai Armor",  // 88
    "White Robes",  // 89
    "Dark Mage Robes",  // 8A
    "Leather Shirt",  // 8B
    "Anvil",  // 8C
    "Dark Axe",  // 8D
    "Halberd",  // 8E
    "Death Axe",  // 8F
    "Hatchet",  // 90
    "Ancient Cleaver",  // 91
    "Lion Shield",  // 92
    "Eagle Shield",  // 93
    "Black Lion Shield",  // 94
    "Magic Robes",  // 95
    "Lava Robes (Cape)",  // 96
    "Knight's Armor",  // 97
    "Gothic Plate",  // 98
    "BreastPlate",  // 99
    "Studded Robes",  // 9A
    "Skull Staff",  // 9B
    "Unknown code",  // 9C: no name is known; its picture shows an axe
    "Padded Plate",  // 9D
    "Crossbow",  // 9E
    "Horned Dragon Plate Armor",  // 9F
    "Runed Cleaver",  // A0
    "Ivory Katana",  // A1
    "Spiked Baseball Bat",  // A2
    "Dwarves Double-Bladed Axe",  // A3
    "Bow of the Wind",  // A4
    "Composite Bow",  // A5
    "Reaper Spear",  // A6
    "Stone Bow",  // A7
};

constexpr std::string_view kMagTypeNames[] = {
    "None",  // 0
    "Firebolt",  // 1
    "Healing",  // 2
    "Lightning",  // 3
    "Flash",  // 4
    "Identify",  // 5
    "FireWall",  // 6
    "Town Portal",  // 7
    "Stone Curse",  // 8
    "Infravision",  // 9
    "Phasing",  // 10
    "Mana Shield",  // 11
    "Fireball",  // 12
    "Guardian",  // 13
    "Chain Lightning",  // 14
    "Flame Wave",  // 15
    "Doom Serpents",  // 16
    "Blood Ritual",  // 17
    "Nova",  // 18
    "Invisibility",  // 19
    "Inferno",  // 20
    "Golem",  // 21
    "Rage",  // 22
    "Teleport",  // 23
    "Apocalypse",  // 24
    "Etherealize",  // 25
    "Item Repair",  // 26
    "Staff Recharge",  // 27
    "Trap Disarm",  // 28
    "Elemental",  // 29
    "Charged Bolt",  // 30
    "Holy Bolt",  // 31
    "Rescurrent",  // 32
    "Telekinesis",  // 33
    "Heal Other",  // 34
    "Blood Star",  // 35
    "Bone Spirit",  // 36
    "Unknown",  // 37
    "Unknown",  // 38
    "Unknown",  // 39
    "Lightning Wall",  // 40
    "Immolation",  // 41
    "Warp",  // 42
    "Reflect",  // 43
};

constexpr std::string_view kClassCodeNames[] = {
    "Gold",  // 0
    "Short Sword",  // 1
    "Buckler",  // 2
    "Club",  // 3
    "Short Bow",  // 4
    "Staff of Healing",  // 5
    "Cleaver (2-handed Weapon/Stable)",  // 6
    "The Undead Crown",  // 7
    "Empyrean Band",  // 8
    "Magic Rock",  // 9
    "Optic Amulet (Amulet/Stable)",  // 10
    "Ring of Truth (Ring/Stable)",  // 11
    "Tavern Sign",  // 12
    "Harlequin Crest (Helm/Stable)",  // 13
    "Veil of Steel (18 AC Helm/Sable)",  // 14
    "Golden Elixir",  // 15
    "Anvil of Fury",  // 16
    "Black Mushroom",  // 17
    "Brain",  // 18
    "Fungal Tome",  // 19
    "Spectral Elixir",  // 20
    "Blood Stone",  // 21
    "Map of the Stars",  // 22
    "Ear of player (Ear/Stable)",  // 23
    "Potion of Healing",  // 24
    "Potion of Mana",  // 25
    "Scroll of Identify",  // 26
    "Scroll of Town Portal",  // 27
    "Arkaine's Valor (Armor/Stable)",  // 28
    "Potion of Full Healing",  // 29
    "Potion of Full Mana",  // 30
    "Griswold's Edge (Sword 4-12 DMG/Stable)",  // 31
    "Lightforge (Mace 1-8 DMG/Stable)",  // 32
    "Staff of Lazarus",  // 33
    "Scroll of Resurrect",  // 34
    "CRASH!!!!!!!!!",  // 35
    "CRASH!!!!!!!!!",  // 36
    "CRASH!!!!!!!!!",  // 37
    "CRASH!!!!!!!!!",  // 38
    "CRASH!!!!!!!!!",  // 39
    "CRASH!!!!!!!!!",  // 40
    "CRASH!!!!!!!!!",  // 41
    "CRASH!!!!!!!!!",  // 42
    "CRASH!!!!!!!!!",  // 43
    "CRASH!!!!!!!!!",  // 44
    "CRASH!!!!!!!!!",  // 45
    "CRASH!!!!!!!!!",  // 46
    "CRASH!!!!!!!!!",  // 47
    "Cap",  // 48
    "Skull Cap",  // 49
    "Helm",  // 50
    "Full Helm",  // 51
    "Crown",  // 52
    "Great Helm",  // 53
    "Cape",  // 54
    "Rags",  // 55
    "Cloak",  // 56
    "Robe",  // 57
    "Quilted Armor",  // 58
    "Leather Armor",  // 59
    "Hard Leather Armor",  // 60
    "Studded Leather Armor",  // 61
    "Ring Mail",  // 62
    "Chain Mail",  // 63
    "Scale Mail",  // 64
    "Breast Plate",  // 65
    "Splint Mail",  // 66
    "Plate Mail",  // 67
    "Field Plate",  // 68
    "Gothic Plate",  // 69
    "Full Plate Mail",  // 70
    "Buckler",  // 71
    "Small Shield",  // 72
    "Large Shield",  // 73
    "Kite Shield",  // 74
    "Tower Shield",  // 75
    "Gothic Shield",  // 76
    "Potion of Healing",  // 77
    "Potion of Full Healing",  // 78
    "Potion of Mana",  // 79
    "Potion of Full Mana",  // 80
    "Potion of Rejuvenation",  // 81
    "Potion of Full Rejuvenation",  // 82
    "Elixir of Strength",  // 83
    "Elixir of Magic",  // 84
    "Elixir of Dexterity",  // 85
    "Elixir of Vitality",  // 86
    "Scroll of Healing",  // 87
    "Scroll of Lightning",  // 88
    "Scroll of Identify",  // 89
    "Scroll of Resurrect",  // 90
    "Scroll of Fire Wall",  // 91
    "Scroll of Inferno",  // 92
    "Scroll of Town Portal",  // 93
    "Scroll of Flash",  // 94
    "Scroll of Infravision",  // 95
    "Scroll of Phasing",  // 96
    "Scroll of Mana Shield",  // 97
    "Scroll of Flame Wave",  // 98
    "Scroll of Fireball",  // 99
    "Scroll of Stone Curse",  // 100
    "Scroll of Chain Lightning",  // 101
    "Scroll of Guardian",  // 102
    "Non Item",  // 103
    "Scroll of Nova",  // 104
    "Scroll of Golem",  // 105
    "Scroll of None",  // 106
    "Scroll of Teleport",  // 107
    "Scroll of Apocalypse",  // 108
    "Magic Book.",  // 109
    "Magic Book.",  // 110
    "Magic Book.",  // 111
    "Magic Book.",  // 112
    "Dagger",  // 113
    "Short Sword",  // 114
    "Falchion",  // 115
    "Scimitar",  // 116
    "Claymore",  // 117
    "Blade",  // 118
    "Sabre",  // 119
    "Long Sword",  // 120
    "Broad Sword",  // 121
    "Bastard Sword",  // 122
    "Two-Handed Sword",  // 123
    "Great Sword",  // 124
    "Small Axe",  // 125
    "Axe",  // 126
    "Large Axe",  // 127
    "Broad Axe",  // 128
    "Battle Axe",  // 129
    "Great Axe",  // 130
    "Mace",  // 131
    "Morning Star",  // 132
    "War Hammer",  // 133
    "Spiked Club",  // 134
    "Club",  // 135
    "Flail",  // 136
    "Maul",  // 137
    "Short Bow",  // 138
    "Hunter's Bow",  // 139
    "Long Bow",  // 140
    "Composite Bow",  // 141
    "Short Battle Bow",  // 142
    "Long Battle Bow",  // 143
    "Short War Bow",  // 144
    "Long War Bow",  // 145
    "Short Staff",  // 146
    "Long Staff",  // 147
    "Composite Staff",  // 148
    "Quarter Staff",  // 149
    "War Staff",  // 150
    "Ring",  // 151
    "Ring",  // 152
    "Ring",  // 153
    "Amulet",  // 154
    "Amulet",  // 155
    "CRASH FROM HERE !!!!",  // 156
};

constexpr std::string_view kMagicTypeNames[] = {
    "None",  // 00
    "Unknown code",  // 01
    "Full Healing",  // 02
    "Healing",  // 03
    "Unknown code",  // 04
    "Unknown code",  // 05
    "Mana",  // 06
    "Full Mana",  // 07
    "Unknown code",  // 08
    "Unknown code",  // 09
    "Elixir of Strength",  // 0A
    "Elixir of Magic",  // 0B
    "Elixir of Dexterity",  // 0C
    "Elixir of Vitality",  // 0D
    "Decrease Strength",  // 0E
    "Decrease Magic",  // 0F
    "Decrease Dexterity",  // 10
    "Decrease Vitality",  // 11
    "Rejuvenation",  // 12
    "Full Rejuvenation",  // 13
    "Unknown code",  // 14
    "Scrolls of : Healing / Identify / TownPortal / InfraVision / Phasing / Nova / Teleport / Apocalypse",  // 15
    "Scrolls of : Lightning / Flash / FireWall / StoneCurse / FireBall / Guardian / ChainLightning / Inferno / Golem / Resurect",  // 16
    "Staff",  // 17
    "Book",  // 18
    "Ring",  // 19
    "Amulet",  // 1A
    "Unknown code",  // 1B
    "Unknown code",  // 1C
    "Unknown code",  // 1D
    "Unknown code",  // 1E
    "Unknown code",  // 1F
    "Unknown code",  // 20
    "Unknown code",  // 21
    "Unknown code",  // 22
    "Unknown code",  // 23
    "Unknown code",  // 24
    "Unknown code",  // 25
    "Unknown code",  // 26
    "Unknown code",  // 27
    "Unknown code",  // 28
    "Unknown code",  // 29
    "Map of the Stars",  // 2A
    "Unknown code",  // 2B
    "Spectral Elixir",  // 2C
};

constexpr std::string_view kUniqueNames[] = {
    "The Butcher's Cleaver",  // 00
    "The Undead Crown",  // 01
    "Empyrean Band",  // 02
    "Optic Amulet",  // 03
    "Ring of Truth",  // 04
    "Harlequin Crest",  // 05
    "Veil of Steel",  // 06
    "Arkaine's Valor",  // 07
    "Griswold's Edge",  // 08
    "Lightforge",  // 09
    "The Rift Bow",  // 0A
    "The Needler",  // 0B
    "The Celestial Bow",  // 0C
    "Deadly Hunter",  // 0D
    "Bow of the Dead",  // 0E
    "The Blackoak Bow",  // 0F
    "Flamedart",  // 10
    "Fleshstinger",  // 11
    "Windforce",  // 12
    "Eaglehorn",  // 13
    "Gonnagal's Dirk",  // 14
    "The Defender",  // 15
    "Gryphons Claw",  // 16
    "Black Razor",  // 17
    "Gibbous Moon",  // 18
    "Ice Shank",  // 19
    "The Executioner's Blade",  // 1A
    "The Bonesaw",  // 1B
    "Shadowhawk",  // 1C
    "Wizardspike",  // 1D
    "Lightsabre",  // 1E
    "The Falcon's Talon",  // 1F
    "Inferno",  // 20
    "Doombringer",  // 21
    "The Grizzly",  // 22
    "The Grandfather",  // 23
    "The Mangler",  // 24
    "Sharp Beak",  // 25
    "BloodSlayer",  // 26
    "The Celestial Axe",  // 27
    "Wicked Axe",  // 28
    "Stonecleaver",  // 29
    "Aguinara's Hatchet",  // 2A
    "Hellslayer",  // 2B
    "Messerschmidt's Reaver",  // 2C
    "Crackrust",  // 2D
    "Hammer of Jholm",  // 2E
    "Civerb's Cudgel",  // 2F
    "The Celestial Star",  // 30
    "Baranar's Star",  // 31
    "Gnarled Root",  // 32
    "The Cranium Basher",  // 33
    "Schaefer's Hammer",  // 34
    "Dreamflange",  // 35
    "Staff of Shadows",  // 36
    "Immolator",  // 37
    "Storm Spire",  // 38
    "Gleamsong",  // 39
    "Thundercall",  // 3A
    "The Protector",  // 3B
    "Naj's Puzzler",  // 3C
    "Mindcry",  // 3D
    "Rod of Onan",  // 3E
    "Helm of Spirits",  // 3F
    "Thinking Cap",  // 40
    "OverLord's Helm",  // 41
    "Fool's Crest",  // 42
    "Gotterdamerung",  // 43
    "Royal Circlet",  // 44
    "Torn Flesh of Souls",  // 45
    "The Gladiator's Bane",  // 46
    "The Rainbow Cloak",  // 47
    "Leather of Aut",  // 48
    "Wisdom's Wrap",  // 49
    "Sparking Mail",  // 4A
    "Scavenger Carapace",  // 4B
    "Nightscape",  // 4C
    "Naj's Light Plate",  // 4D
    "Demonspike Coat",  // 4E
    "The Deflector",  // 4F
    "Split Skull Shield",  // 50
    "Dragon's Breach",  // 51
    "Blackoak Shield",  // 52
    "Holy Defender",  // 53
    "Stormshield",  // 54
    "Bramble",  // 55
    "Ring of Regha",  // 56
    "The Bleeder",  // 57
    "Constricting Ring",  // 58
    "Ring of Engagement",  // 59
};

std::string HexCode(std::size_t value) {
  constexpr char kDigits[] = "0123456789ABCDEF";
  return {kDigits[(value >> 4) & 0xF], kDigits[value & 0xF]};
}

// "<code> <name>" for every name, the code being the name's position as two
// upper-case hexadecimal digits.
std::vector<std::string> WithHexCodes(std::span<const std::string_view> names) {
  std::vector<std::string> entries;
  entries.reserve(names.size());
  for (std::size_t i = 0; i < names.size(); ++i) {
    entries.push_back(HexCode(i) + " " + std::string(names[i]));
  }
  return entries;
}

// "<code> <name>" with the position in decimal, without leading zeros.
std::vector<std::string> WithDecimalCodes(std::span<const std::string_view> names) {
  std::vector<std::string> entries;
  entries.reserve(names.size());
  for (std::size_t i = 0; i < names.size(); ++i) {
    entries.push_back(std::to_string(i) + " " + std::string(names[i]));
  }
  return entries;
}

}  // namespace

const std::vector<std::string>& ItemUseEntries() {
  static const std::vector<std::string> entries{
      "Book/Scroll",
      "Sword",
      "Axe",
      "Bow",
      "Club/Mace",
      "Shield",
      "Rags/Cape",
      "Helm",
      "Chain Mail",
      "Plate",
      "Staff",
      "Gold",
      "Ring",
      "Amulet",
  };
  return entries;
}

const std::vector<std::string>& FormatEntries() {
  static const std::vector<std::string> entries{
      "Normal",
      "Magic",
      "Unique",
  };
  return entries;
}

const std::vector<std::string>& PlaceEntries() {
  static const std::vector<std::string> entries{
      "Unknown",
      "One Handed",
      "Two Handed",
      "Body Armor",
      "Head Gear",
      "Ring",
      "Amulet",
      "NonEquip",
  };
  return entries;
}

const std::vector<std::string>& ShowStatEntries() {
  static const std::vector<std::string> entries{
      "Unknown",
      "Display Damage",
      "Display Armor Class",
      "Display Nothing",
      "Display Gold",
      "Display Ear Level",
  };
  return entries;
}

const std::vector<std::string>& GraphicEntries() {
  static const std::vector<std::string> entries = WithHexCodes(kGraphicNames);
  return entries;
}

const std::vector<std::string>& MagTypeEntries() {
  static const std::vector<std::string> entries(std::begin(kMagTypeNames),
                                                std::end(kMagTypeNames));
  return entries;
}

const std::vector<std::string>& ClassCodeEntries() {
  static const std::vector<std::string> entries = WithDecimalCodes(kClassCodeNames);
  return entries;
}

// The three bit-code lists, one entry per element of kBitCodes.

const std::vector<std::string>& MagicEntries() {
  static const std::vector<std::string> entries{
      "00 None",
      "01 Unknown code",
      "02 Unknown code",
      "04 Unknown code",
      "08 Bear: Knocks Target Back",
      "10 Unknown code",
      "20 Lightning : 2/20 add Dam.",
      "40 Vampire: Steals 5% Mana",
      "80 Leech: Steals 3% Life",
  };
  return entries;
}

const std::vector<std::string>& CombatEntries() {
  static const std::vector<std::string> entries{
      "00 None",
      "01 Blood : Steals 5% Life",
      "02 Vampires : Steals 5% Mana",
      "04 Swiftness : Fast Attack",
      "08 Speed : Faster Attack",
      "10 Haste : Fastest Attack",
      "20 Balance : Fast Hit Recovery",
      "40 Stability : Faster Hit Recovery",
      "80 Harmony : Fastest Hit Recovery",
  };
  return entries;
}

const std::vector<std::string>& AddDamageEntries() {
  static const std::vector<std::string> entries{
      "00 None",
      "01 Blocking: Fast Block",
      "02 Shock: Lightning Arrow 1-6 Dam",
      "04 Thorns: Attacker gets 1-3 Dam",
      "08 Unknown code",
      "10 Thieves: Absorb Half Trap Dammage",
      "20 Unknown code",
      "40 Unknown code",
      "80 Unknown code",
  };
  return entries;
}

const std::vector<std::string>& MagicTypeEntries() {
  static const std::vector<std::string> entries = WithHexCodes(kMagicTypeNames);
  return entries;
}

const std::vector<std::string>& UniqueEntries() {
  static const std::vector<std::string> entries = WithHexCodes(kUniqueNames);
  return entries;
}

// A typed code of Combo_Magic completes to these texts, which put a blank
// before the colon of 08, 40 and 80 where the list's own entries do not.
// Only the first two characters are ever written back, so both forms give
// the same byte.
const std::vector<std::string>& MagicCompletions() {
  static const std::vector<std::string> completions{
      "00 None",
      "01 Unknown code",
      "02 Unknown code",
      "04 Unknown code",
      "08 Bear : Knocks Target Back",
      "10 Unknown code",
      "20 Lightning : 2/20 add Dam.",
      "40 Vampire : Steals 5% Mana",
      "80 Leech : Steals 3% Life",
  };
  return completions;
}

const std::vector<std::string>& CombatCompletions() { return CombatEntries(); }

const std::vector<std::string>& AddDamageCompletions() { return AddDamageEntries(); }

}  // namespace editor
