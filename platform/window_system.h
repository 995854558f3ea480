#pragma once
// The window system the program runs on. Wayland lets no window choose its
// place, so the browser's stored place and the centring of the windows are
// lost there: wherever an X server is reachable (XWayland beside Wayland
// included) and the user has chosen no platform, the program runs on X.

#include <QByteArray>
#include <QString>
#include <functional>
#include <vector>

namespace platform {

struct WindowSystemEnvironment {
  QByteArray chosenPlatform;  // QT_QPA_PLATFORM
  QByteArray display;         // DISPLAY
  bool platformArgument = false;  // -platform among the program's arguments
};

// The platform plugins to ask Qt for, in order, or empty for Qt's own
// choice: X when the user chose none and the display's X server is
// reachable (or is not on this machine, so not tried here), with Wayland
// behind it should X fail after all.
QByteArray ChooseWindowSystem(const WindowSystemEnvironment& environment,
                              const std::function<bool(const QByteArray& display)>& reachable);

// Whether the X server of a display on this machine (":0", "unix:1.0")
// takes a connection on its socket in the folder, by path or by the
// abstract name Linux servers also listen on. False for a display that is
// not on this machine or that names no server.
bool LocalXServerReachable(const QByteArray& display,
                           const QString& socketFolder = QStringLiteral("/tmp/.X11-unix"));
// A display on this machine: no host, or "unix".
bool IsLocalDisplay(const QByteArray& display);

// The program's arguments for QApplication, with the window system chosen
// from the process's environment; they must outlive the application, which
// takes its own options out of them, so that what is left is the program's
// command line.
class StartArguments {
 public:
  StartArguments(int argc, char** argv);
  int& Count() { return count_; }
  char** Values() { return values_.data(); }

 private:
  std::vector<QByteArray> added_;
  std::vector<char*> values_;
  int count_;
};

}  // namespace platform
