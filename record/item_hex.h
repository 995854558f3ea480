#pragma once
// The working form of one item record: 368 bytes held as 736 characters, two
// per byte, high digit first. Every field of the editor is read and written
// through the four accessors of ItemHex.

#include <cstdint>
#include <string>
#include <string_view>

namespace record {

inline constexpr int kRecordBytes = 368, kHexChars = 736;

// The built-in record the editor starts from: 736 upper-case hex digits.
extern const std::string_view DefaultItemHex;

// The number of a pair of characters: hex digits of either case taken from
// the start, blanks, tabs and line feeds passed over, stopping at the first
// other character. No leading digit gives 0; a single character is read
// alone. Meant for pairs; a longer run of digits saturates at INT_MAX rather
// than overflowing.
int PairValue(std::string_view pair);

// A byte as two upper-case hex digits, the form the program writes.
std::string ByteToPair(uint8_t byte);

class ItemHex {
 public:
  ItemHex();  // holds DefaultItemHex

  const std::string& Text() const { return text_; }
  // Replaces the whole record. Takes exactly kHexChars characters (any
  // characters); any other length returns false and keeps the record.
  bool SetText(std::string_view text);

  // The two characters that hold byte n, as stored. Empty for an n outside
  // 0..367.
  std::string GetHexByte(int n) const;
  // The pair value of byte n; 0 for an n outside 0..367.
  uint8_t GetByte(int n) const;
  // Stores a pair as given: one character gets a leading "0", two are stored
  // unchanged (no case change, no check); any other length, or an n outside
  // 0..367, changes nothing.
  void PutHexByte(int n, std::string_view text);
  // Writes a decimal number into bytes n, n+1 and n+2, lowest byte first.
  // Byte n+3 is never touched. A text that is not a non-empty run of the
  // digits 0-9, a number of 16777216 or more, or an n outside 0..365 writes
  // nothing.
  void Put24Bit(int n, std::string_view decimal);

 private:
  std::string text_;
};

}  // namespace record
