#include <cmath>

#include "browser/browser_place.h"
#include "browser/form2.h"
#include "browser/place_bounds.h"
#include "platform/screen_bounds.h"
#include "platform/services.h"
#include "platform/system_path.h"

// The browser window's place in ZOLV.ini, in the settings folder.
namespace browser {

namespace {

std::string PlacePath() {
  return BrowserPlacePath(platform::PathToSystem(platform::SettingsFolder()).toStdString());
}

std::vector<ScreenArea> ScreenAreas() {
  std::vector<ScreenArea> areas;
  for (const QRect& area : platform::AvailableScreenAreas()) {
    areas.push_back({area.left(), area.top(), area.width(), area.height()});
  }
  return areas;
}

int Twips(float value) { return static_cast<int>(std::lround(value)); }

}  // namespace

// The window is not shown yet, so applying the place whole, once it is
// brought within the screen, shows the same as applying each line.
void Form2::LoadBrowserPlace() {
  const BrowserPlace design{float(Top()), float(Left()), float(Height()), float(Width())};
  const BrowserPlace place = LoadBoundedPlace(PlacePath(), design, ScreenAreas());
  Move(Twips(place.left), Twips(place.top), Twips(place.width), Twips(place.height));
}

void Form2::SaveBrowserPlace() {
  const std::string path = PlacePath();
  const BrowserPlace place{static_cast<float>(Top()), static_cast<float>(Left()),
                           static_cast<float>(Height()), static_cast<float>(Width())};
  const PlaceSaveResult saved = SaveBrowserPlaceFile(path, place);
  // Reported, never fatal: the window unloads and the program goes on.
  if (!saved.ok) {
    platform::MsgBox(QStringLiteral("Error: Cannot save the browser's place in ") +
                     platform::ShownPath(platform::PathFromSystem(path.c_str())) + QChar(13) +
                     QString::fromStdString(saved.reason));
  }
}

}  // namespace browser
