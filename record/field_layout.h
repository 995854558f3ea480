#pragma once
// The table of the record fields the editor shows and writes, and the plain
// readers and writers of the multi-byte forms. Bytes outside the table pass
// through unchanged.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "record/item_hex.h"

namespace record {

enum class FieldForm {
  OneByteNumber,    // one byte as a decimal number, 0 to 255
  HexPair,          // one byte as its two characters, stored as typed
  ListIndex,        // one byte as the index of a drop-down list entry
  CheckBox,         // one byte, 00 unchecked or 01 checked
  CodeEntry,        // one byte as the text of an editable code list
  ThreeByteNumber,  // three little-endian bytes as one decimal number
  Name,             // 64 bytes, a zero-ended single-byte name
};

struct FieldSpec {
  int offset;  // first byte in the record
  int width;   // 1, 3 or 64 bytes
  FieldForm form;
  std::string_view field;    // record field name
  std::string_view control;  // the editor control that shows it
  // The caption next to the control (or of the check box itself), as the
  // window's designer wrote it: "&&" stands for one "&". Two boxes that share
  // a caption both carry it and are told apart by their offset.
  std::string_view label;
  // ListIndex and CodeEntry: the number of list entries. CheckBox: 1, the
  // highest value. OneByteNumber: 255. ThreeByteNumber: 16777215. Name: 63,
  // the most characters a name box holds. HexPair: 2, the characters a box
  // holds.
  int limit;
};

inline constexpr int kFieldCount = 53;
inline constexpr int kNameBytes = 64;
inline constexpr int kNameMaxChars = 63;

// The 53 fields in offset order.
extern const std::array<FieldSpec, kFieldCount> ItemFieldLayout;

// Indexes into ItemFieldLayout in the order the editor shows a whole record:
// offset order, except that ClassCode (360) comes before Usable (356).
const std::array<int, kFieldCount>& ShowOrder();

// The row whose control has that name, or nullptr.
const FieldSpec* FindFieldByControl(std::string_view control);

// byte offset + 256 x byte offset+1 + 65536 x byte offset+2; the fourth byte
// of the slot is never read.
uint32_t Read24Bit(const ItemHex& hex, int offset);

// The bytes from start up to the first zero byte, at most 64 of them.
std::string ReadName(const ItemHex& hex, int start);

// One byte per character from start on, then a zero byte at start + length;
// the bytes behind that zero stay as they were. A longer text is cut to 63
// bytes so the zero always lands inside the 64-byte field.
void WriteName(ItemHex& hex, int start, std::string_view bytes);

}  // namespace record
