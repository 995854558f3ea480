#pragma once

#include <span>
#include <string_view>

namespace editor {

// One picture strip: a row of equal cells, one per graphic code from
// firstCode on. Sizes and points are in twips.
struct PictureStripGeometry {
  std::string_view name;  // "img" and the hex digits of its first code
  int firstCode;
  int lastCode;
  int cellWidth;
  int cellHeight;
  int drawX;  // where a cell is drawn in the preview box: centred on (420, 630)
  int drawY;
};

// The rectangle of one cell in its strip and where the preview draws it.
struct StripCell {
  const PictureStripGeometry* strip;
  int srcLeft;
  int srcTop;
  int width;
  int height;
};

// The six strips, in the order the preview tests their ranges.
std::span<const PictureStripGeometry> PictureStrips();

const PictureStripGeometry& StripNamed(std::string_view name);

// The cell of a graphic code, or a cell with no strip for a code in no range.
StripCell CellForCode(int code);

// The face that only the easter egg shows: the 29th cell of img8C.
StripCell FaceCell();

}  // namespace editor
