#pragma once

#include <QRect>
#include <vector>

namespace platform {

// The part of each screen that windows may take (the desktop's panels and
// docks left out), in twips, the primary screen first. Empty when the
// display has no screen.
std::vector<QRect> AvailableScreenAreas();

}  // namespace platform
