#pragma once
// Brings a place read from ZOLV.ini within reach: whatever the file holds,
// the browser opens no larger than a screen, no smaller than a usable
// window, with its title bar on a screen where the user can take hold of
// it. Plain C++, given the screens' areas, so it is tested without a window.

#include <string>
#include <vector>

#include "browser/browser_place.h"

namespace browser {

// The part of one screen that windows may take, in twips.
struct ScreenArea {
  int left = 0, top = 0, width = 0, height = 0;
};

// The least outer size: the whole toolbar and a few rows of the list.
inline constexpr float kLeastPlaceWidth = 3000, kLeastPlaceHeight = 2250;
// The band at the window's top that stays on the screen (the title bar the
// user drags it by, and the toolbar), and how much of its width must lie
// on the screen to be taken hold of. Window managers move a window by some
// pixels as they frame it; the band leaves room for that.
inline constexpr float kTitleBarHeight = 900, kTitleBarGrip = 2250;

// The place within one of the areas: its size between the least size and
// the area's, its top edge on the area with the title bar's height below
// it, and kTitleBarGrip of the title bar's width on it. Of several areas,
// the one that changes the place the least; a place that already fits one
// comes back unchanged. Without any area the place comes back unchanged.
BrowserPlace BoundPlace(const BrowserPlace& place, const std::vector<ScreenArea>& areas);

// The place a window takes from the settings file: start with each line
// that the reading rules apply (and the window accepts) set at once, then
// brought within the areas.
BrowserPlace LoadBoundedPlace(const std::string& path, BrowserPlace start,
                              const std::vector<ScreenArea>& areas);

}  // namespace browser
