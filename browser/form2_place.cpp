#include <QFile>
#include <cmath>

#include "browser/browser_place.h"
#include "browser/form2.h"
#include "platform/services.h"

// The browser window's place in ZOLV.ini, in the settings folder.
namespace browser {

namespace {

std::string PlacePath() {
  return BrowserPlacePath(QFile::encodeName(platform::SettingsFolder()).toStdString());
}

}  // namespace

void Form2::LoadBrowserPlace() {
  LoadBrowserPlaceFile(PlacePath(), [this](PlaceField field, float twips) {
    if (!WindowAcceptsPlace(field, twips)) return false;
    const int value = static_cast<int>(std::lround(twips));
    switch (field) {
      case PlaceField::Top: SetTop(value); break;
      case PlaceField::Left: SetLeft(value); break;
      case PlaceField::Height: SetHeight(value); break;
      case PlaceField::Width: SetWidth(value); break;
    }
    return true;
  });
}

void Form2::SaveBrowserPlace() {
  const std::string path = PlacePath();
  const BrowserPlace place{static_cast<float>(Top()), static_cast<float>(Left()),
                           static_cast<float>(Height()), static_cast<float>(Width())};
  const PlaceSaveResult saved = SaveBrowserPlaceFile(path, place);
  // Reported, never fatal: the window unloads and the program goes on.
  if (!saved.ok) {
    platform::MsgBox(QStringLiteral("Error: Cannot save the browser's place in ") +
                     QFile::decodeName(path.c_str()) + QChar(13) +
                     QString::fromStdString(saved.reason));
  }
}

}  // namespace browser
