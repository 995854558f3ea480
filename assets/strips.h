#pragma once
// Geometry of the six picture strips: one row of equal cells per strip, one
// cell per graphic code in code order, on a black background.

#include <array>
#include <string_view>

namespace assets {

struct StripInfo {
  std::string_view name;  // "img" and the two hex digits of the first code
  int firstCode;
  int cells;              // img8C holds one cell more: the face picture
  int cellWidth;
  int cellHeight;
};

inline constexpr std::array<StripInfo, 6> kStrips{{
    {"img00", 0, 50, 28, 28},
    {"img32", 50, 6, 28, 56},
    {"img38", 56, 19, 28, 84},
    {"img4B", 75, 25, 56, 56},
    {"img64", 100, 40, 56, 84},
    {"img8C", 140, 29, 56, 84},
}};

inline constexpr int kGraphicCodes = 168;
// The face picture: the last cell of img8C, selected by no graphic code.
inline constexpr int kFaceCell = 28;

// The strip that holds a graphic code, or nullptr for a code outside 0..167.
constexpr const StripInfo* StripOfCode(int code) {
  for (const StripInfo& s : kStrips) {
    const int codes = s.name == "img8C" ? s.cells - 1 : s.cells;
    if (code >= s.firstCode && code < s.firstCode + codes) return &s;
  }
  return nullptr;
}

}  // namespace assets
