#pragma once
// Turns a drawn picture into 256 colours with black as palette entry 0.

#include <QImage>

namespace draw {

// An 8-bit indexed image with a palette of up to 256 colours chosen for this
// picture (median cut); entry 0 is black and every black pixel uses it.
QImage ToIndexed8(const QImage& picture);

}  // namespace draw
