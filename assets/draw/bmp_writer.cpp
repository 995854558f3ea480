#include "assets/draw/bmp_writer.h"

#include <QFile>

namespace draw {
namespace {

void Put16(QByteArray& out, quint32 v) {
  out.append(char(v & 0xFF));
  out.append(char((v >> 8) & 0xFF));
}

void Put32(QByteArray& out, quint32 v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}

}  // namespace

QByteArray EncodeBmp8(const QImage& indexed) {
  Q_ASSERT(indexed.format() == QImage::Format_Indexed8);
  const int w = indexed.width(), h = indexed.height();
  const int stride = (w + 3) & ~3;  // rows are padded to four bytes
  const quint32 headers = 14 + 40, paletteBytes = 256 * 4;
  const quint32 pixelBytes = quint32(stride) * quint32(h);
  QByteArray out;
  out.reserve(int(headers + paletteBytes + pixelBytes));
  out.append("BM", 2);
  Put32(out, headers + paletteBytes + pixelBytes);
  Put32(out, 0);
  Put32(out, headers + paletteBytes);
  Put32(out, 40);
  Put32(out, quint32(w));
  Put32(out, quint32(h));  // positive: rows stored bottom-up
  Put16(out, 1);
  Put16(out, 8);
  Put32(out, 0);  // no compression
  Put32(out, pixelBytes);
  Put32(out, 3780);  // 96 dots per inch
  Put32(out, 3780);
  Put32(out, 256);
  Put32(out, 0);
  const QVector<QRgb> table = indexed.colorTable();
  for (int i = 0; i < 256; ++i) {
    const QRgb c = i < table.size() ? table[i] : qRgb(0, 0, 0);
    out.append(char(qBlue(c)));
    out.append(char(qGreen(c)));
    out.append(char(qRed(c)));
    out.append(char(0));
  }
  for (int y = h - 1; y >= 0; --y) {
    out.append(reinterpret_cast<const char*>(indexed.constScanLine(y)), w);
    out.append(QByteArray(stride - w, '\0'));
  }
  return out;
}

bool WriteBmp8(const QImage& indexed, const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  const QByteArray bytes = EncodeBmp8(indexed);
  return file.write(bytes) == bytes.size();
}

}  // namespace draw
