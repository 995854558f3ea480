#pragma once
// A sheet for looking over the pictures: every cell of every strip enlarged
// with its code, then the icons and the banner.

#include <QString>

namespace draw {

// Reads the pictures written to `pictureDir` and writes `sheetPath`, plus one
// sheet per strip beside it (name_imgXX.png).
bool WriteContactSheets(const QString& pictureDir, const QString& sheetPath);

}  // namespace draw
