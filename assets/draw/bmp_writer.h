#pragma once
// Writes Windows bitmaps of 8 bits per pixel with a 256-entry palette,
// uncompressed. Qt's own writer drops to 4 bits for pictures of 16 colours
// or fewer, so the format is written here.

#include <QByteArray>
#include <QImage>
#include <QString>

namespace draw {

// The file's bytes for an image of Format_Indexed8.
QByteArray EncodeBmp8(const QImage& indexed);
bool WriteBmp8(const QImage& indexed, const QString& path);

}  // namespace draw
