#pragma once

#include <QString>
#include <cstdint>

#include "platform/controls.h"
#include "record/item_hex.h"

namespace editor {

inline constexpr uint32_t kByteLimit = 255;
inline constexpr uint32_t kThreeByteLimit = 16777215;

// The number at the start of a text, read the way the commit tests it
// against the field's limit: blanks, tabs and line feeds are passed over,
// then an optional sign, digits and an optional fraction; reading stops at
// the first character that cannot continue the number. No number reads as 0.
struct LeadingNumber {
  bool negative = false;  // only for a value other than zero
  uint64_t whole = 0;     // saturates far above any field's limit
  bool fraction = false;  // a non-zero digit after the point

  static LeadingNumber Of(const QString& text);
  bool Above(uint32_t limit) const;
  // True when the number is one a field up to `limit` can hold.
  bool FitsField(uint32_t limit) const;
};

// True for a non-empty run of the digits 0-9 and nothing else: the only text
// that typing can put into a numeric box.
bool IsPlainDigits(const QString& text);

// The commit of a one-byte box when it loses the focus: a value above 255
// becomes "255", an empty box "0", then the byte is written. A text of plain
// digits stays as it stands ("007" stays "007" and stores 07). Any other text
// can only have been pasted: its leading number is written when it is a
// whole number the field can hold, else nothing is; either way the box then
// shows what the record holds, so box and record never disagree unseen.
void CommitByteBox(platform::TextBox& box, int offset, record::ItemHex& hex);

// The same for a three-byte box: the limit is 16777215, and bytes offset to
// offset + 2 are written, low byte first; byte offset + 3 is never touched.
void Commit24BitBox(platform::TextBox& box, int offset, record::ItemHex& hex);

}  // namespace editor
