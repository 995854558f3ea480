#pragma once
// The title banner: the program's name in light capitals on black, then the
// version.

#include <QImage>

namespace draw {

inline constexpr int kBannerWidth = 478, kBannerHeight = 28;

QImage DrawBanner();

}  // namespace draw
