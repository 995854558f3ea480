#pragma once
// Reads the fields of a Windows bitmap's headers that the strips rely on.

#include <QByteArray>
#include <QtEndian>

struct BmpHeader {
  bool valid = false;
  quint32 fileSize = 0, pixelOffset = 0;
  qint32 width = 0, height = 0;
  quint16 bitCount = 0;
  quint32 compression = 0, coloursUsed = 0;
  quint32 paletteEntry0 = 0xFFFFFFFF;  // blue, green, red, reserved as read

  static BmpHeader Read(const QByteArray& b) {
    BmpHeader h;
    if (b.size() < 58 || b[0] != 'B' || b[1] != 'M') return h;
    const auto* d = reinterpret_cast<const uchar*>(b.constData());
    h.fileSize = qFromLittleEndian<quint32>(d + 2);
    h.pixelOffset = qFromLittleEndian<quint32>(d + 10);
    h.width = qFromLittleEndian<qint32>(d + 18);
    h.height = qFromLittleEndian<qint32>(d + 22);
    h.bitCount = qFromLittleEndian<quint16>(d + 28);
    h.compression = qFromLittleEndian<quint32>(d + 30);
    h.coloursUsed = qFromLittleEndian<quint32>(d + 46);
    const quint32 infoSize = qFromLittleEndian<quint32>(d + 14);
    if (b.size() < qsizetype(14 + infoSize + 4)) return h;
    h.paletteEntry0 = qFromLittleEndian<quint32>(d + 14 + infoSize);
    h.valid = true;
    return h;
  }
};
