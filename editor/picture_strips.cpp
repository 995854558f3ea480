#include "editor/picture_strips.h"

#include "platform/twips.h"

namespace editor {
namespace {

// Every cell is centred on (420, 630) twips: the middle of the largest cell
// (56 x 84 pixels) at the box's top-left corner.
constexpr int kCentreX = 420;
constexpr int kCentreY = 630;

StripCell CellAt(const assets::StripInfo& strip, int index) {
  const int width = platform::ToTwips(strip.cellWidth);
  const int height = platform::ToTwips(strip.cellHeight);
  return {&strip, index * width, 0, width, height, kCentreX - width / 2, kCentreY - height / 2};
}

}  // namespace

StripCell CellForCode(int code) {
  const assets::StripInfo* strip = assets::StripOfCode(code);
  if (!strip) return {nullptr, 0, 0, 0, 0, 0, 0};
  return CellAt(*strip, code - strip->firstCode);
}

StripCell FaceCell() {
  for (const assets::StripInfo& strip : assets::kStrips)
    if (strip.name == "img8C") return CellAt(strip, assets::kFaceCell);
  return {nullptr, 0, 0, 0, 0, 0, 0};
}

}  // namespace editor
