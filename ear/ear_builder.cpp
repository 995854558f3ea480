#include "ear/ear_builder.h"

#include <algorithm>
#include <array>

#include "record/item_hex.h"

namespace ear {

namespace {

// Offsets of the ear record's fields.
constexpr int kReversedNameStart = 0;  // bytes 0-5: first six characters, last first
constexpr int kReversedNameBytes = 6;
constexpr int kNameInUName = 68;       // after "Ear of " at 61-67
constexpr int kGraphicCode = 192;
constexpr int kPrice = 196;            // the level is the price value

struct FixedBytes {
  int offset;
  std::string_view bytes;
};

// Every ear carries these, whatever its name, class and level.
constexpr std::array<FixedBytes, 8> kFixedBytes{{
    {61, "Ear of "},   // start of uName
    {125, "Heart"},    // iName
    {189, "\x07"},     // Place: NonEquip
    {190, "\x05"},     // ShowStat: Display Ear Level
    {220, "\x2B"},     // MagicType
    {332, "\xFF\xFF"}, // Prefix and Suffix: none
    {356, "\x01"},     // Usable
    {360, "\x17"},     // ClassCode 23: Ear of player
}};

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n'; }

}  // namespace

uint8_t EarGraphicCode(EarClass cls) {
  switch (cls) {
    case EarClass::Warrior:
      return 0x14;
    case EarClass::Rogue:
      return 0x15;
    case EarClass::Sorcerer:
      return 0x13;
  }
  return 0x13;
}

int LevelValue(std::string_view levelText) {
  size_t i = 0;
  while (i < levelText.size() && IsBlank(levelText[i])) ++i;
  int value = 0;
  for (; i < levelText.size() && levelText[i] >= '0' && levelText[i] <= '9'; ++i)
    value = std::min(255, value * 10 + (levelText[i] - '0'));
  return value;
}

bool LevelNeedsReset(std::string_view levelText) { return LevelValue(levelText) < 1; }

std::string BuildEarHex(std::string_view nameBytes, EarClass cls, std::string_view levelText) {
  if (nameBytes.empty()) return {};
  const std::string_view name = nameBytes.substr(0, kMaxNameLength);

  std::array<uint8_t, record::kRecordBytes> bytes{};
  for (int i = 0; i < kReversedNameBytes && i < static_cast<int>(name.size()); ++i)
    bytes[kReversedNameStart + kReversedNameBytes - 1 - i] = static_cast<uint8_t>(name[i]);
  std::copy(name.begin(), name.end(), bytes.begin() + kNameInUName);
  for (const FixedBytes& fixed : kFixedBytes)
    std::copy(fixed.bytes.begin(), fixed.bytes.end(), bytes.begin() + fixed.offset);
  bytes[kGraphicCode] = EarGraphicCode(cls);
  bytes[kPrice] = static_cast<uint8_t>(LevelValue(levelText));

  std::string hex;
  hex.reserve(record::kHexChars);
  for (uint8_t b : bytes) hex += record::ByteToPair(b);
  return hex;
}

}  // namespace ear
