#pragma once
// The icons, toolbar images and browser list images: one row per file.

#include <QImage>
#include <QString>
#include <vector>

namespace draw {

struct IconFile {
  QString file;
  QImage image;  // square, transparent background
};

std::vector<IconFile> DrawIcons();

}  // namespace draw
