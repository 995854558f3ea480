// Reads any text as the browser's ZOLV.ini, the way the window does. Every
// value handed to the window must be a number the window can take or refuse
// safely, reading must stop at the first refusal, and a place saved from the
// values the window took must read back as that place. Whatever the file,
// the place brought within the screens lies on one of them: a size the
// screen holds and not below the least, the title bar's top edge on it and
// a grip of its width.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "browser/browser_place.h"
#include "browser/place_bounds.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/scratch_folder.h"

namespace {

using browser::BrowserPlace;
using browser::PlaceField;
using browser::ScreenArea;

constexpr BrowserPlace kDesign{1470, 1560, 5325, 4695};

struct Offer {
  PlaceField field;
  float twips;
  bool taken;
};

// A window that takes what a real one takes, and remembers each offer.
struct WindowStandIn {
  std::vector<Offer> offers;
  BrowserPlace place = kDesign;

  browser::PlaceSetter Setter() {
    return [this](PlaceField field, float twips) {
      FUZZ_REQUIRE(std::isfinite(twips));
      FUZZ_REQUIRE(offers.empty() || offers.back().taken);
      const bool taken = browser::WindowAcceptsPlace(field, twips);
      offers.push_back({field, twips, taken});
      if (taken) browser::PlaceFieldOf(place, field) = twips;
      return taken;
    };
  }
};

bool SameOffers(const std::vector<Offer>& a, const std::vector<Offer>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (a[i].field != b[i].field || a[i].taken != b[i].taken) return false;
    if (a[i].twips != b[i].twips) return false;
  }
  return true;
}

// Seven significant digits of a fifteenth, multiplied back.
bool Near(float saved, float read) {
  return std::fabs(saved - read) <= 1e-5f * std::fabs(saved) + 1e-30f;
}

void CheckSavedPlaceReadsBack(const BrowserPlace& place) {
  const std::string path = fuzz::ScratchFolder::Get().PathOf("settings/ZOLV.ini");
  FUZZ_REQUIRE(browser::SaveBrowserPlaceFile(path, place).ok);
  WindowStandIn again;
  browser::LoadBrowserPlaceFile(path, again.Setter());
  FUZZ_REQUIRE(again.offers.size() == 4);
  for (const Offer& offer : again.offers) FUZZ_REQUIRE(offer.taken);
  FUZZ_REQUIRE(Near(place.top, again.place.top));
  FUZZ_REQUIRE(Near(place.left, again.place.left));
  FUZZ_REQUIRE(Near(place.height, again.place.height));
  FUZZ_REQUIRE(Near(place.width, again.place.width));
}

// Screens as desktops have them (a panel, a second screen, one smaller than
// the least size, one left of and above the first), and one more whose
// place and size come from the input's last eight bytes.
std::vector<ScreenArea> ScreensFor(std::string_view input) {
  std::vector<ScreenArea> screens{{0, 450, 19200, 14910}, {19200, -3000, 12000, 9000},
                                  {-1500, -1500, 1500, 1200}};
  if (input.size() >= 8) {
    const auto* end = reinterpret_cast<const uint8_t*>(input.data() + input.size());
    const auto number = [&](int at) { return int16_t(end[-8 + at] | end[-7 + at] << 8); };
    screens.push_back({15 * number(0), 15 * number(2), 15 * number(4), 15 * number(6)});
  }
  return screens;
}

bool IsWithin(float value, float least, float most) { return value >= least && value <= most; }

bool LiesOn(const BrowserPlace& place, const ScreenArea& screen) {
  if (screen.width <= 0 || screen.height <= 0) return false;
  const float width = float(screen.width), height = float(screen.height);
  const float left = float(screen.left), top = float(screen.top);
  const float grip = std::min(browser::kTitleBarGrip, place.width);
  return IsWithin(place.width, std::min(browser::kLeastPlaceWidth, width), width) &&
         IsWithin(place.height, std::min(browser::kLeastPlaceHeight, height), height) &&
         IsWithin(place.top, top, top + height - std::min(browser::kTitleBarHeight, place.height)) &&
         IsWithin(place.left, left - (place.width - grip), left + width - grip);
}

bool SamePlace(const BrowserPlace& a, const BrowserPlace& b) {
  return a.top == b.top && a.left == b.left && a.height == b.height && a.width == b.width;
}

void CheckBoundedPlace(const std::string& path, std::string_view input, const BrowserPlace& read) {
  const std::vector<ScreenArea> screens = ScreensFor(input);
  const BrowserPlace bound = browser::LoadBoundedPlace(path, kDesign, screens);
  FUZZ_REQUIRE(SamePlace(bound, browser::BoundPlace(read, screens)));
  bool onAScreen = false;
  for (const ScreenArea& screen : screens) onAScreen = onAScreen || LiesOn(bound, screen);
  FUZZ_REQUIRE(onAScreen);
  // A place on a screen stays where it is.
  FUZZ_REQUIRE(SamePlace(browser::BoundPlace(bound, screens), bound));
  // Without a screen there is nothing to bring it within.
  FUZZ_REQUIRE(SamePlace(browser::LoadBoundedPlace(path, kDesign, {}), read));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  const std::string path = fuzz::ScratchFolder::Get().Write("ZOLV.ini", text);
  WindowStandIn fromFile;
  browser::LoadBrowserPlaceFile(path, fromFile.Setter());
  WindowStandIn fromText;
  browser::ApplyBrowserPlace(text, fromText.Setter());
  FUZZ_REQUIRE(SameOffers(fromFile.offers, fromText.offers));

  CheckBoundedPlace(path, text, fromFile.place);
  CheckSavedPlaceReadsBack(fromFile.place);
  return 0;
}
