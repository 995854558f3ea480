#include "platform/screen_bounds.h"

#include <QGuiApplication>
#include <QScreen>

#include "platform/twips.h"

namespace platform {

std::vector<QRect> AvailableScreenAreas() {
  std::vector<QRect> areas;
  QScreen* primary = QGuiApplication::primaryScreen();
  const auto add = [&areas](const QScreen* screen) {
    const QRect px = screen->availableGeometry();
    areas.emplace_back(ToTwips(px.left()), ToTwips(px.top()), ToTwips(px.width()),
                       ToTwips(px.height()));
  };
  if (primary) add(primary);
  for (const QScreen* screen : QGuiApplication::screens()) {
    if (screen != primary) add(screen);
  }
  return areas;
}

}  // namespace platform
