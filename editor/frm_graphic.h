#pragma once

#include <QImage>
#include <map>
#include <string>
#include <string_view>

#include "editor/picture_strips.h"

namespace editor {

// Holds the six picture strips. Never shown; created the first time a strip
// is read, and kept until the program ends.
class frmGraphic {
 public:
  static frmGraphic& Instance();
  const QImage& Strip(std::string_view name) const;
  // The picture of a cell's strip (a null image for a cell with no strip).
  const QImage& PictureOf(const StripCell& cell) const;

 private:
  frmGraphic();
  mutable std::map<std::string, QImage, std::less<>> strips_;
};

}  // namespace editor
