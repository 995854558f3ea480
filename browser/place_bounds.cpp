#include "browser/place_bounds.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace browser {
namespace {

float Within(float value, float least, float most) { return std::clamp(value, least, std::max(least, most)); }

BrowserPlace BoundTo(const BrowserPlace& place, const ScreenArea& area) {
  const auto areaWidth = static_cast<float>(area.width), areaHeight = static_cast<float>(area.height);
  const auto areaLeft = static_cast<float>(area.left), areaTop = static_cast<float>(area.top);
  BrowserPlace bound;
  // A screen smaller than the least size still holds the whole window.
  bound.width = Within(place.width, std::min(kLeastPlaceWidth, areaWidth), areaWidth);
  bound.height = Within(place.height, std::min(kLeastPlaceHeight, areaHeight), areaHeight);
  const float grip = std::min(kTitleBarGrip, bound.width);
  bound.left = Within(place.left, areaLeft - (bound.width - grip), areaLeft + areaWidth - grip);
  const float titleBar = std::min(kTitleBarHeight, bound.height);
  bound.top = Within(place.top, areaTop, areaTop + areaHeight - titleBar);
  return bound;
}

float Change(const BrowserPlace& a, const BrowserPlace& b) {
  return std::fabs(a.top - b.top) + std::fabs(a.left - b.left) + std::fabs(a.height - b.height) +
         std::fabs(a.width - b.width);
}

}  // namespace

BrowserPlace BoundPlace(const BrowserPlace& place, const std::vector<ScreenArea>& areas) {
  BrowserPlace best = place;
  float leastChange = std::numeric_limits<float>::infinity();
  for (const ScreenArea& area : areas) {
    if (area.width <= 0 || area.height <= 0) continue;  // a screen that shows nothing
    const BrowserPlace bound = BoundTo(place, area);
    const float change = Change(place, bound);
    if (change < leastChange) {
      best = bound;
      leastChange = change;
    }
  }
  return best;
}

BrowserPlace LoadBoundedPlace(const std::string& path, BrowserPlace start,
                              const std::vector<ScreenArea>& areas) {
  LoadBrowserPlaceFile(path, [&start](PlaceField field, float twips) {
    if (!WindowAcceptsPlace(field, twips)) return false;
    PlaceFieldOf(start, field) = twips;
    return true;
  });
  return BoundPlace(start, areas);
}

}  // namespace browser
