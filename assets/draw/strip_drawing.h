#pragma once
// Draws the picture strips: every item in its cell, side by side.

#include <QImage>

#include "assets/strips.h"

namespace draw {

// The strip in full colour on black; ToIndexed8 makes it a 256-colour strip.
QImage DrawStrip(const assets::StripInfo& strip);

}  // namespace draw
