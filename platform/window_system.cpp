#include "platform/window_system.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

#include "platform/system_path.h"

namespace platform {
namespace {

const QByteArray kX = QByteArrayLiteral("xcb;wayland");

// The display number of a display name "[host]:number[.screen]".
QByteArray DisplayNumber(const QByteArray& display) {
  QByteArray number = display.mid(display.lastIndexOf(':') + 1);
  const qsizetype dot = number.indexOf('.');
  if (dot >= 0) number.truncate(dot);
  return number;
}

bool ConnectsTo(const QByteArray& name, bool abstract) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const size_t offset = abstract ? 1 : 0;  // an abstract name begins with a zero byte
  if (name.size() + offset >= sizeof(address.sun_path)) return false;
  std::memcpy(address.sun_path + offset, name.constData(), name.size());
  const socklen_t length = offsetof(sockaddr_un, sun_path) + offset + name.size();
  const int s = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (s < 0) return false;
  const bool connected = ::connect(s, reinterpret_cast<const sockaddr*>(&address), length) == 0;
  ::close(s);
  return connected;
}

}  // namespace

bool IsLocalDisplay(const QByteArray& display) {
  const qsizetype colon = display.lastIndexOf(':');
  if (colon < 0) return false;
  const QByteArray host = display.left(colon);
  return host.isEmpty() || host == "unix";
}

bool LocalXServerReachable(const QByteArray& display, const QString& socketFolder) {
  const QByteArray number = DisplayNumber(display);
  bool digits = !number.isEmpty();
  for (char c : number) digits = digits && c >= '0' && c <= '9';
  if (!IsLocalDisplay(display) || !digits) return false;
  const QByteArray socket = PathToSystem(socketFolder) + "/X" + number;
  return ConnectsTo(socket, false) || ConnectsTo(socket, true);
}

QByteArray ChooseWindowSystem(const WindowSystemEnvironment& environment,
                              const std::function<bool(const QByteArray& display)>& reachable) {
  if (!environment.chosenPlatform.isEmpty() || environment.platformArgument) return {};
  if (environment.display.isEmpty()) return {};
  if (IsLocalDisplay(environment.display) && !reachable(environment.display)) return {};
  return kX;
}

StartArguments::StartArguments(int argc, char** argv) : values_(argv, argv + argc), count_(argc) {
  WindowSystemEnvironment environment{qgetenv("QT_QPA_PLATFORM"), qgetenv("DISPLAY")};
  for (int i = 1; i < argc; ++i) {
    const QByteArray argument(argv[i]);
    environment.platformArgument |= argument == "-platform" || argument == "--platform";
  }
  const QByteArray chosen =
      ChooseWindowSystem(environment, [](const QByteArray& d) { return LocalXServerReachable(d); });
  if (!chosen.isEmpty()) {
    added_ = {QByteArrayLiteral("-platform"), chosen};
    values_.insert(values_.begin() + std::min(argc, 1), {added_[0].data(), added_[1].data()});
    count_ += 2;
  }
  values_.push_back(nullptr);  // argv ends in a null pointer
}

}  // namespace platform
