#pragma once

#include "assets/strips.h"

namespace editor {

// One cell of a picture strip in twips: its rectangle in the strip and the
// point of the preview box where it is drawn.
struct StripCell {
  const assets::StripInfo* strip;  // nullptr: no cell
  int srcLeft;
  int srcTop;
  int width;
  int height;
  int drawX;
  int drawY;
};

// The cell of a graphic code, tested against the strips' ranges in order;
// a cell without a strip for a code in no range (-1: no entry chosen).
StripCell CellForCode(int code);

// The face that only the easter egg shows: the 29th cell of img8C.
StripCell FaceCell();

}  // namespace editor
