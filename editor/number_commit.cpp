#include "editor/number_commit.h"

#include <string>

#include "record/field_layout.h"

namespace editor {
namespace {

// Far above every limit, small enough that ten times it still fits.
constexpr uint64_t kSaturated = uint64_t{1} << 40;

bool IsBlank(QChar c) { return c == u' ' || c == u'\t' || c == u'\n'; }
bool IsDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// How one numeric field reads and writes its bytes.
struct NumberField {
  uint32_t limit;
  void (*write)(record::ItemHex& hex, int offset, uint32_t value, const QString& digits);
  uint32_t (*read)(const record::ItemHex& hex, int offset);
};

void WriteByte(record::ItemHex& hex, int offset, uint32_t value, const QString&) {
  // Upper-case digits without leading zeros; PutHexByte puts the "0" before
  // a single digit.
  hex.PutHexByte(offset, QString::number(value, 16).toUpper().toStdString());
}

uint32_t ReadByte(const record::ItemHex& hex, int offset) { return hex.GetByte(offset); }

void Write24Bit(record::ItemHex& hex, int offset, uint32_t, const QString& digits) {
  hex.Put24Bit(offset, digits.toStdString());
}

constexpr NumberField kOneByte{kByteLimit, WriteByte, ReadByte};
constexpr NumberField kThreeByte{kThreeByteLimit, Write24Bit, record::Read24Bit};

void CommitNumberBox(platform::TextBox& box, int offset, record::ItemHex& hex,
                     const NumberField& field) {
  const QString limitText = QString::number(field.limit);
  if (LeadingNumber::Of(box.Text()).Above(field.limit)) box.SetText(limitText);
  if (box.Text().isEmpty()) box.SetText(QStringLiteral("0"));

  const QString text = box.Text();
  const LeadingNumber number = LeadingNumber::Of(text);
  if (IsPlainDigits(text)) {
    // At or below the limit after the clamp; the typed form stays.
    field.write(hex, offset, static_cast<uint32_t>(number.whole), text);
    return;
  }
  // Pasted text: write only a value the field can hold, then let the box
  // show what the record now holds.
  if (number.FitsField(field.limit)) {
    const auto value = static_cast<uint32_t>(number.whole);
    field.write(hex, offset, value, QString::number(value));
  }
  box.SetText(QString::number(field.read(hex, offset)));
}

}  // namespace

LeadingNumber LeadingNumber::Of(const QString& text) {
  LeadingNumber number;
  qsizetype i = 0;
  const qsizetype n = text.size();
  auto skipBlanks = [&] {
    while (i < n && IsBlank(text[i])) ++i;
  };
  skipBlanks();
  bool minus = false;
  if (i < n && (text[i] == u'+' || text[i] == u'-')) {
    minus = text[i] == u'-';
    ++i;
  }
  for (skipBlanks(); i < n && IsDigit(text[i]); ++i, skipBlanks()) {
    number.whole = std::min(kSaturated, number.whole * 10 + (text[i].unicode() - u'0'));
  }
  if (i < n && text[i] == u'.') {
    for (++i, skipBlanks(); i < n && IsDigit(text[i]); ++i, skipBlanks()) {
      number.fraction = number.fraction || text[i] != u'0';
    }
  }
  number.negative = minus && (number.whole != 0 || number.fraction);
  return number;
}

bool LeadingNumber::Above(uint32_t limit) const {
  if (negative) return false;
  return whole > limit || (whole == limit && fraction);
}

bool LeadingNumber::FitsField(uint32_t limit) const {
  return !negative && !fraction && whole <= limit;
}

bool IsPlainDigits(const QString& text) {
  if (text.isEmpty()) return false;
  for (QChar c : text) {
    if (!IsDigit(c)) return false;
  }
  return true;
}

void CommitByteBox(platform::TextBox& box, int offset, record::ItemHex& hex) {
  CommitNumberBox(box, offset, hex, kOneByte);
}

void Commit24BitBox(platform::TextBox& box, int offset, record::ItemHex& hex) {
  CommitNumberBox(box, offset, hex, kThreeByte);
}

}  // namespace editor
