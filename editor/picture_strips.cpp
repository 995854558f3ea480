#include "editor/picture_strips.h"

#include <stdexcept>

namespace editor {
namespace {

constexpr PictureStripGeometry kStrips[] = {
    {"img00", 0, 49, 420, 420, 210, 420},
    {"img32", 50, 55, 420, 840, 210, 210},
    {"img38", 56, 74, 420, 1260, 210, 0},
    {"img4B", 75, 99, 840, 840, 0, 210},
    {"img64", 100, 139, 840, 1260, 0, 0},
    {"img8C", 140, 167, 840, 1260, 0, 0},
};

StripCell CellAt(const PictureStripGeometry& strip, int index) {
  return {&strip, index * strip.cellWidth, 0, strip.cellWidth, strip.cellHeight};
}

}  // namespace

std::span<const PictureStripGeometry> PictureStrips() { return kStrips; }

const PictureStripGeometry& StripNamed(std::string_view name) {
  for (const PictureStripGeometry& strip : kStrips)
    if (strip.name == name) return strip;
  throw std::out_of_range("no picture strip of that name");
}

StripCell CellForCode(int code) {
  for (const PictureStripGeometry& strip : kStrips) {
    if (code >= strip.firstCode && code <= strip.lastCode)
      return CellAt(strip, code - strip.firstCode);
  }
  return {nullptr, 0, 0, 0, 0};
}

StripCell FaceCell() {
  const PictureStripGeometry& strip = StripNamed("img8C");
  return CellAt(strip, strip.lastCode - strip.firstCode + 1);
}

}  // namespace editor
