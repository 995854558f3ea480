#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace editor {

// Entries of the editor window's lists, in display order; none is sorted.
//
// Drop-down lists: the index of an entry is the value of its record byte.
const std::vector<std::string>& ItemUseEntries();    // 14 entries
const std::vector<std::string>& FormatEntries();     // 3
const std::vector<std::string>& PlaceEntries();      // 8
const std::vector<std::string>& ShowStatEntries();   // 6
const std::vector<std::string>& GraphicEntries();    // 168, "00 ..." to "A7 ..."
const std::vector<std::string>& MagTypeEntries();    // 44, names alone
const std::vector<std::string>& ClassCodeEntries();  // 157, "0 ..." to "156 ..."

// Editable code lists: an entry begins with its two-character code and a
// blank. The bit-code lists hold one entry per element of kBitCodes, in that
// order; the other two hold the code i at index i.
const std::vector<std::string>& MagicEntries();      // 9
const std::vector<std::string>& CombatEntries();     // 9
const std::vector<std::string>& AddDamageEntries();  // 9
const std::vector<std::string>& MagicTypeEntries();  // 45, "00 ..." to "2C ..."
const std::vector<std::string>& UniqueEntries();     // 90, "00 ..." to "59 ..."

// The codes of the bit-code lists: none, then one per bit of the byte.
inline constexpr std::array<std::string_view, 9> kBitCodes = {
    "00", "01", "02", "04", "08", "10", "20", "40", "80"};

// What a code typed into a bit-code list completes to: index i is the text
// for kBitCodes[i]. Combat and AddDamage complete to their entries; Magic's
// texts differ from its entries at 08, 40 and 80.
const std::vector<std::string>& MagicCompletions();
const std::vector<std::string>& CombatCompletions();
const std::vector<std::string>& AddDamageCompletions();

}  // namespace editor
