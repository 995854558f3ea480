#include <QApplication>
#include <QFile>
#include <QStyle>

#include "editor_fixture.h"
#include "platform/compact_style.h"

namespace editor::testing {
namespace {

// Whether an image format plugin is mapped into this process.
bool ImageFormatPluginLoaded() {
  QFile maps(QStringLiteral("/proc/self/maps"));
  if (!maps.open(QIODevice::ReadOnly)) return false;
  return maps.readAll().contains("/imageformats/");
}

// The program's own style for the span of a test.
class ProgramStyle {
 public:
  ProgramStyle() : before_(QApplication::style()->name()) {
    QApplication::setStyle(new platform::CompactStyle);
  }
  ~ProgramStyle() { QApplication::setStyle(before_); }

 private:
  QString before_;
};

// Reading the editor's pictures and drawing its window need none of the
// image format plugins: Qt, left to guess a picture's format, loads every
// one installed first, and the libraries behind them.
TEST_F(EditorTest, FirstPaintLoadsNoImageFormatPlugin) {
  if (ImageFormatPluginLoaded()) GTEST_SKIP() << "an earlier test of this process loaded one";
  const ProgramStyle style;
  Form1& f = Start();
  f.Show();
  f.Window()->grab();
  EXPECT_FALSE(ImageFormatPluginLoaded());
}

}  // namespace
}  // namespace editor::testing
