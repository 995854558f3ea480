#pragma once
// The ear item: a complete record built from a player's name, class and
// level, as the 736 hex digits of an ItemHex. Plain code, no window needed.

#include <cstdint>
#include <string>
#include <string_view>

namespace ear {

enum class EarClass { Warrior, Rogue, Sorcerer };

// The GraphicCode that tells the class of an ear. It is also the index of
// the class's cell in the picture strip img00.
uint8_t EarGraphicCode(EarClass cls);

// The level box keeps at most two characters and the name box fifteen.
inline constexpr int kMaxNameLength = 15;
inline constexpr int kMaxLevelLength = 2;
inline constexpr std::string_view kLowestLevelText = "1";

// The number a level text begins with: leading blanks passed over, then the
// decimal digits up to the first other character. None gives 0. Saturates at
// 255, the most one byte holds.
int LevelValue(std::string_view levelText);

// The rule of the level box on losing the focus: a text whose value is below
// 1 (empty, "0", "00", or not beginning with a number) is replaced by "1".
bool LevelNeedsReset(std::string_view levelText);

// The whole ear record, 736 upper-case hex digits, byte 0 first.
// nameBytes are the name's characters in the record's code page; an empty
// name builds nothing (the result is empty), and bytes past the fifteenth are
// left out, so every ear fits its record. The level is LevelValue(levelText).
std::string BuildEarHex(std::string_view nameBytes, EarClass cls, std::string_view levelText);

}  // namespace ear
