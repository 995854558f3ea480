#include "platform/system_path.h"

#include <cstring>

namespace platform {
namespace {

constexpr char16_t kEscapeBase = 0xDC00;  // + byte, for bytes 0x80 to 0xFF

bool IsEscape(char16_t unit) { return unit >= 0xDC80 && unit <= 0xDCFF; }

// Length of the valid UTF-8 sequence at p (strictly: no overlong forms, no
// surrogates, nothing above U+10FFFF), or 0 when none starts there.
int Utf8SequenceLength(const unsigned char* p, const unsigned char* end) {
  const unsigned char lead = p[0];
  int length;
  unsigned char low = 0x80, high = 0xBF;  // allowed range of the second byte
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (end - p < length) return 0;
  if (p[1] < low || p[1] > high) return 0;
  for (int i = 2; i < length; ++i) {
    if ((p[i] & 0xC0) != 0x80) return 0;
  }
  return length;
}

}  // namespace

QString PathFromSystem(const char* bytes, qsizetype size) {
  const auto* p = reinterpret_cast<const unsigned char*>(bytes);
  const auto* end = p + size;
  // Most names are plain ASCII: one pass to tell, one copy.
  const auto* firstHigh = p;
  while (firstHigh != end && *firstHigh < 0x80) ++firstHigh;
  if (firstHigh == end) return QString::fromLatin1(bytes, size);

  QString path;
  path.reserve(size);
  path.append(QLatin1StringView(bytes, firstHigh - p));
  const auto* run = firstHigh;  // start of the valid UTF-8 not yet appended
  p = firstHigh;
  auto flush = [&] {
    if (p != run) path.append(QString::fromUtf8(reinterpret_cast<const char*>(run), p - run));
  };
  while (p != end) {
    if (*p < 0x80) {
      ++p;
      continue;
    }
    const int length = Utf8SequenceLength(p, end);
    if (length > 0) {
      p += length;
      continue;
    }
    flush();
    path.append(QChar(char16_t(kEscapeBase + *p)));
    run = ++p;
  }
  flush();
  return path;
}

QString PathFromSystem(const char* bytes) { return PathFromSystem(bytes, qsizetype(std::strlen(bytes))); }

QByteArray PathToSystem(const QString& path) {
  QByteArray bytes;
  bytes.reserve(path.size());
  qsizetype run = 0;  // start of the text not yet encoded
  auto flush = [&](qsizetype upTo) {
    if (upTo > run) bytes.append(QStringView(path).mid(run, upTo - run).toUtf8());
  };
  for (qsizetype i = 0; i < path.size(); ++i) {
    const char16_t unit = path.at(i).unicode();
    if (!IsEscape(unit)) continue;
    flush(i);
    bytes.append(char(unit - kEscapeBase));
    run = i + 1;
  }
  flush(path.size());
  return bytes;
}

QString ShownPath(const QString& path) {
  QString shown = path;
  for (QChar& c : shown) {
    if (IsEscape(c.unicode())) c = QChar::ReplacementCharacter;
  }
  return shown;
}

}  // namespace platform
