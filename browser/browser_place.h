#pragma once
// The browser window's place in ZOLV.ini: four lines "FileWindowTop=",
// "FileWindowLeft=", "FileWindowHeight=" and "FileWindowWidth=", each value
// the twips divided by 15. Plain C++, so it is tested without a window.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace browser {

enum class PlaceField { Top, Left, Height, Width };

// The window's outer place in twips.
struct BrowserPlace {
  float top = 0, left = 0, height = 0, width = 0;
};

float& PlaceFieldOf(BrowserPlace& place, PlaceField field);
float PlaceFieldOf(const BrowserPlace& place, PlaceField field);

struct PlaceKey {
  PlaceField field;
  std::string_view key;
};

// The keys in the order the file holds them and the reader tries them.
inline constexpr std::array<PlaceKey, 4> kPlaceKeys{{
    {PlaceField::Top, "FileWindowTop="},
    {PlaceField::Left, "FileWindowLeft="},
    {PlaceField::Height, "FileWindowHeight="},
    {PlaceField::Width, "FileWindowWidth="},
}};

// Stored values are twips divided by this fixed factor, not by the screen's.
inline constexpr float kPlaceFactor = 15.0f;

// A single-precision number as the file holds it: a blank before a value
// that is not negative, at most seven significant digits, no decimal point
// for a whole number (" 98", "-5", " 5.6").
std::string FormatPlaceNumber(float value);

// The whole file: the four lines in order, each ended by CR LF.
std::string FormatBrowserPlace(const BrowserPlace& place);

// Reads a stored value: blanks around it, a sign, a decimal fraction and an
// exponent are accepted; nothing else. The product with 15 must fit a
// single-precision number.
std::optional<float> ReadPlaceTwips(std::string_view value);

// Whether a window takes the value: a finite place within the reach of the
// window system, and a size that is not negative.
bool WindowAcceptsPlace(PlaceField field, float twips);

// Sets one field of the window in twips; false when the window refuses it.
using PlaceSetter = std::function<bool(PlaceField field, float twips)>;

// Applies each line that begins with a key (letter case aside) at once, in
// file order, so the later of a doubled key wins. Reading stops at the first
// line whose value cannot be read or that the setter refuses. Lines end at
// CR LF, a lone CR or a lone LF; other lines are skipped.
void ApplyBrowserPlace(std::string_view text, const PlaceSetter& set);

// The settings file of the place inside the given settings folder.
std::string BrowserPlacePath(const std::string& settingsFolder);

// A missing, unreadable or non-regular file applies nothing and says nothing.
void LoadBrowserPlaceFile(const std::string& path, const PlaceSetter& set);

struct PlaceSaveResult {
  bool ok;
  std::string reason;  // the system's reason when not ok
};

// Creates the file's folder when missing and replaces the file whole in one
// rename, so a failed save leaves the old file as it was.
PlaceSaveResult SaveBrowserPlaceFile(const std::string& path, const BrowserPlace& place);

}  // namespace browser
