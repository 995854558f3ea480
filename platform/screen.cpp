#include <QGuiApplication>
#include <QScreen>

#include "platform/form.h"
#include "platform/twips.h"

namespace platform {
namespace {
QRect ScreenRect() {
  QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->geometry() : QRect(0, 0, 1024, 768);
}
}  // namespace

int ScreenWidth() { return ToTwips(ScreenRect().width()); }
int ScreenHeight() { return ToTwips(ScreenRect().height()); }

// The outer size counts, frame included, as the window reports it.
void CenterOnScreen(Form& form) {
  const QRect screen = ScreenRect();
  const int left = ToTwips(screen.left()) + (ScreenWidth() - form.Width()) / 2;
  const int top = ToTwips(screen.top()) + (ScreenHeight() - form.Height()) / 2;
  form.Move(left, top);
  form.centred_ = true;
}

}  // namespace platform
