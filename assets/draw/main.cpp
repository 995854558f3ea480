// Draws every picture of the program into assets/pictures/. Run by hand after
// changing a picture, from the repository root:
//
//   cmake --build build --target draw_assets
//   QT_QPA_PLATFORM=offscreen build/assets/draw/draw_assets assets/pictures
//
// With `--sheet /tmp/assets_sheet.png` it also writes contact sheets of the
// enlarged pictures, for looking them over.
//
// and commit the pictures; the build embeds them and never runs this.
#include <QDir>
#include <QGuiApplication>
#include <cstdio>

#include "assets/draw/banner.h"
#include "assets/draw/bmp_writer.h"
#include "assets/draw/contact_sheet.h"
#include "assets/draw/icons.h"
#include "assets/draw/quantize.h"
#include "assets/draw/strip_drawing.h"
#include "assets/picture_files.h"
#include "assets/strips.h"

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() < 2) {
    std::fprintf(stderr, "usage: draw_assets PICTURE_DIR [--sheet SHEET.png]\n");
    return 2;
  }
  const QString dir = args[1];
  if (!QDir().mkpath(dir)) {
    std::fprintf(stderr, "cannot create %s\n", qPrintable(dir));
    return 1;
  }
  bool ok = true;
  for (const assets::StripInfo& info : assets::kStrips) {
    const QString name = QString::fromLatin1(info.name.data(), qsizetype(info.name.size()));
    ok &= draw::WriteBmp8(draw::ToIndexed8(draw::DrawStrip(info)), dir + "/" + assets::files::Strip(name));
  }
  ok &= draw::WriteBmp8(draw::ToIndexed8(draw::DrawBanner()), dir + "/" + assets::files::Banner());
  for (const draw::IconFile& icon : draw::DrawIcons()) ok &= icon.image.save(dir + "/" + icon.file, "PNG");
  const int sheet = args.indexOf("--sheet");
  if (sheet > 0 && sheet + 1 < args.size()) ok &= draw::WriteContactSheets(dir, args[sheet + 1]);
  if (!ok) std::fprintf(stderr, "writing the pictures failed\n");
  return ok ? 0 : 1;
}
