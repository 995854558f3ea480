#pragma once

namespace platform {

// Every place and size of the forms is given in twips: 15 to the pixel.
inline constexpr int kTwipsPerPixel = 15;

constexpr int ToPixels(int twips) { return twips / kTwipsPerPixel; }
constexpr int ToTwips(int pixels) { return pixels * kTwipsPerPixel; }

}  // namespace platform
