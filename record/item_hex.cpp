#include "record/item_hex.h"

#include <climits>

namespace record {

namespace {

int HexDigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

bool IsPassedOver(char c) { return c == ' ' || c == '\t' || c == '\n'; }

bool IsByteOffset(int n) { return n >= 0 && n < kRecordBytes; }

constexpr uint32_t kThreeByteLimit = 16777216;

}  // namespace

int PairValue(std::string_view pair) {
  int value = 0;
  for (char c : pair) {
    if (IsPassedOver(c)) continue;
    const int digit = HexDigitValue(c);
    if (digit < 0) break;
    value = value > (INT_MAX - digit) / 16 ? INT_MAX : value * 16 + digit;
  }
  return value;
}

std::string ByteToPair(uint8_t byte) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  return {kDigits[byte >> 4], kDigits[byte & 0xF]};
}

ItemHex::ItemHex() : text_(DefaultItemHex) {}

bool ItemHex::SetText(std::string_view text) {
  if (text.size() != static_cast<size_t>(kHexChars)) return false;
  text_.assign(text);
  return true;
}

std::string ItemHex::GetHexByte(int n) const {
  if (!IsByteOffset(n)) return {};
  return text_.substr(2 * static_cast<size_t>(n), 2);
}

uint8_t ItemHex::GetByte(int n) const {
  if (!IsByteOffset(n)) return 0;
  return static_cast<uint8_t>(
      PairValue(std::string_view(text_).substr(2 * static_cast<size_t>(n), 2)));
}

void ItemHex::PutHexByte(int n, std::string_view text) {
  if (!IsByteOffset(n)) return;
  const size_t at = 2 * static_cast<size_t>(n);
  if (text.size() == 1) {
    text_[at] = '0';
    text_[at + 1] = text[0];
  } else if (text.size() == 2) {
    text_[at] = text[0];
    text_[at + 1] = text[1];
  }
}

void ItemHex::Put24Bit(int n, std::string_view decimal) {
  if (n < 0 || n > kRecordBytes - 3 || decimal.empty()) return;
  uint32_t value = 0;
  for (char c : decimal) {
    if (c < '0' || c > '9') return;
    value = value * 10 + static_cast<uint32_t>(c - '0');
    // Stop as soon as the limit is passed, so a long run of digits cannot wrap.
    if (value >= kThreeByteLimit) return;
  }
  for (int k = 0; k < 3; ++k) {
    PutHexByte(n + k, ByteToPair(static_cast<uint8_t>(value >> (8 * k))));
  }
}

}  // namespace record
