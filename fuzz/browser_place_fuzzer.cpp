// Reads any text as the browser's ZOLV.ini, the way the window does. Every
// value handed to the window must be a number the window can take or refuse
// safely, reading must stop at the first refusal, and a place saved from the
// values the window took must read back as that place.

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "browser/browser_place.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/scratch_folder.h"

namespace {

using browser::BrowserPlace;
using browser::PlaceField;

struct Offer {
  PlaceField field;
  float twips;
  bool taken;
};

// A window that takes what a real one takes, and remembers each offer.
struct WindowStandIn {
  std::vector<Offer> offers;
  BrowserPlace place;

  browser::PlaceSetter Setter() {
    return [this](PlaceField field, float twips) {
      FUZZ_REQUIRE(std::isfinite(twips));
      FUZZ_REQUIRE(offers.empty() || offers.back().taken);
      const bool taken = browser::WindowAcceptsPlace(field, twips);
      offers.push_back({field, twips, taken});
      if (taken) FieldOf(field) = twips;
      return taken;
    };
  }

  float& FieldOf(PlaceField field) {
    switch (field) {
      case PlaceField::Top: return place.top;
      case PlaceField::Left: return place.left;
      case PlaceField::Height: return place.height;
      default: return place.width;
    }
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  WindowStandIn fromFile;
  browser::LoadBrowserPlaceFile(fuzz::ScratchFolder::Get().Write("ZOLV.ini", text),
                                fromFile.Setter());
  WindowStandIn fromText;
  browser::ApplyBrowserPlace(text, fromText.Setter());
  FUZZ_REQUIRE(SameOffers(fromFile.offers, fromText.offers));

  CheckSavedPlaceReadsBack(fromFile.place);
  return 0;
}
