#include "platform/window_system.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <cstring>
#include <gtest/gtest.h>

namespace platform {
namespace {

const QByteArray kX = "xcb;wayland";

TEST(ChooseWindowSystem, XWhereAServerIsReachableAndTheUserChoseNothing) {
  const struct {
    const char* what;
    WindowSystemEnvironment environment;
    bool reachable;
    QByteArray chosen;
  } cases[] = {
      {"XWayland beside Wayland", {"", ":0"}, true, kX},
      {"a local display with no server", {"", ":0"}, false, ""},
      {"no X display: Qt's own choice", {"", ""}, true, ""},
      {"the user's platform", {"wayland", ":0"}, true, ""},
      {"the user's -platform argument", {"", ":0", true}, true, ""},
      {"a display on another machine, not tried here", {"", "host:10.0"}, false, kX},
  };
  for (const auto& c : cases) {
    bool asked = false;
    const QByteArray chosen = ChooseWindowSystem(c.environment, [&](const QByteArray&) {
      asked = true;
      return c.reachable;
    });
    EXPECT_EQ(chosen, c.chosen) << c.what;
    if (!IsLocalDisplay(c.environment.display)) {
      EXPECT_FALSE(asked) << c.what;
    }
  }
}

// A listening socket in the folder: by path, or by the abstract name that
// stands for that path.
class XSocket {
 public:
  XSocket(const QString& folder, int number, bool abstract) {
    fd_ = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = (folder + "/X" + QString::number(number)).toUtf8();
    std::memcpy(address.sun_path + (abstract ? 1 : 0), name.constData(), name.size());
    const socklen_t length = offsetof(sockaddr_un, sun_path) + (abstract ? 1 : 0) + name.size();
    listening_ = ::bind(fd_, reinterpret_cast<sockaddr*>(&address), length) == 0 &&
                 ::listen(fd_, 1) == 0;
  }
  ~XSocket() { ::close(fd_); }
  bool Listening() const { return listening_; }

 private:
  int fd_;
  bool listening_;
};

TEST(LocalXServerReachable, ConnectsToTheDisplaysSocketByPathOrAbstractName) {
  QTemporaryDir folder;
  const XSocket byPath(folder.path(), 3, false);
  const XSocket abstract(folder.path(), 4, true);
  ASSERT_TRUE(byPath.Listening() && abstract.Listening());
  { const XSocket gone(folder.path(), 6, false); }  // its file stays, its server is gone
  const struct {
    QByteArray display;
    bool reachable;
  } cases[] = {
      {":3", true},  {"unix:3.0", true}, {":4", true}, {":4.1", true}, {":5", false},
      {":6", false}, {"host:3", false},   {":", false},  {":3x", false}, {"", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LocalXServerReachable(c.display, folder.path()), c.reachable) << c.display.data();
  }
}

// The choice reaches QApplication as its -platform argument, which Qt takes
// out of the arguments, so the command line is untouched; nothing goes
// into the environment that the programs the editor starts inherit.
TEST(StartArguments, PutTheChoiceBeforeTheProgramsOwnArguments) {
  const QByteArray platform = qgetenv("QT_QPA_PLATFORM"), display = qgetenv("DISPLAY");
  qunsetenv("QT_QPA_PLATFORM");
  qputenv("DISPLAY", "elsewhere:0");
  char program[] = "editor", item[] = "my item.itm";
  char* argv[] = {program, item, nullptr};
  StartArguments chosen(2, argv);
  char platformFlag[] = "-platform", offscreen[] = "offscreen";
  char* userArgv[] = {program, platformFlag, offscreen, nullptr};
  StartArguments users(3, userArgv);
  qputenv("QT_QPA_PLATFORM", platform);
  qputenv("DISPLAY", display);
  ASSERT_EQ(chosen.Count(), 4);
  EXPECT_STREQ(chosen.Values()[0], "editor");
  EXPECT_STREQ(chosen.Values()[1], "-platform");
  EXPECT_STREQ(chosen.Values()[2], "xcb;wayland");
  EXPECT_STREQ(chosen.Values()[3], "my item.itm");
  EXPECT_EQ(chosen.Values()[4], nullptr);
  EXPECT_EQ(qgetenv("QT_QPA_PLATFORM"), platform);
  ASSERT_EQ(users.Count(), 3);
  EXPECT_STREQ(users.Values()[2], "offscreen");
}

}  // namespace
}  // namespace platform
