#include "assets/draw/contact_sheet.h"

#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QPainter>
#include <vector>

#include "assets/draw/icons.h"
#include "assets/picture_files.h"
#include "assets/strips.h"

namespace draw {
namespace {

constexpr int kScale = 3;
constexpr int kSheetWidth = 1560;
constexpr int kLabel = 14;

// Lays out cells of one size in rows across the sheet's width.
QImage StripSheet(const QImage& strip, const assets::StripInfo& info) {
  const int w = info.cellWidth * kScale + 6, h = info.cellHeight * kScale + kLabel + 6;
  const int perRow = kSheetWidth / w;
  const int rows = (info.cells + perRow - 1) / perRow;
  QImage sheet(kSheetWidth, rows * h + 20, QImage::Format_RGB32);
  sheet.fill(QColor(40, 40, 48));
  QPainter p(&sheet);
  QFont font("DejaVu Sans");
  font.setPixelSize(11);
  p.setFont(font);
  p.setPen(Qt::white);
  p.drawText(4, 14, QString::fromLatin1(info.name.data(), qsizetype(info.name.size())));
  for (int i = 0; i < info.cells; ++i) {
    const QRect cell(i * info.cellWidth, 0, info.cellWidth, info.cellHeight);
    const QPoint at((i % perRow) * w + 3, 20 + (i / perRow) * h);
    p.drawImage(QRect(at, cell.size() * kScale), strip.copy(cell));
    const int code = info.firstCode + i;
    const QString label = code < assets::kGraphicCodes && assets::StripOfCode(code) == &info
                              ? QString("%1 (%2)").arg(code, 2, 16, QChar('0')).toUpper().arg(code)
                              : QString("face");
    p.setPen(QColor(230, 230, 120));
    p.drawText(QRect(at.x(), at.y() + cell.height() * kScale, cell.width() * kScale, kLabel), Qt::AlignCenter, label);
  }
  return sheet;
}

QImage IconSheet(const QString& dir) {
  QImage sheet(kSheetWidth, 520, QImage::Format_RGB32);
  sheet.fill(QColor(212, 208, 200));  // a light toolbar grey, where icons are seen
  QPainter p(&sheet);
  int x = 8, y = 8;
  for (const IconFile& icon : DrawIcons()) {
    const QImage image(dir + "/" + icon.file);
    const int size = image.width() * 4;
    if (x + size > kSheetWidth - 8) { x = 8; y += 180; }
    p.drawImage(QRect(x, y, size, size), image);
    p.drawImage(QPoint(x, y + size + 4), image);
    x += size + 16;
  }
  const QImage banner(dir + "/" + assets::files::Banner());
  y += 190;
  p.fillRect(QRect(8, y, banner.width() * 2 + 8, banner.height() * 2 + 8), Qt::black);
  p.drawImage(QRect(12, y + 4, banner.width() * 2, banner.height() * 2), banner);
  p.drawImage(QPoint(8, y + banner.height() * 2 + 20), banner);
  return sheet;
}

QImage Stack(const std::vector<QImage>& parts) {
  int height = 0;
  for (const QImage& part : parts) height += part.height();
  QImage sheet(kSheetWidth, height, QImage::Format_RGB32);
  QPainter p(&sheet);
  int y = 0;
  for (const QImage& part : parts) {
    p.drawImage(0, y, part);
    y += part.height();
  }
  return sheet;
}

}  // namespace

bool WriteContactSheets(const QString& pictureDir, const QString& sheetPath) {
  const QFileInfo out(sheetPath);
  std::vector<QImage> parts;
  bool ok = true;
  for (const assets::StripInfo& info : assets::kStrips) {
    const QString name = QString::fromLatin1(info.name.data(), qsizetype(info.name.size()));
    const QImage strip(pictureDir + "/" + assets::files::Strip(name));
    if (strip.isNull()) return false;
    parts.push_back(StripSheet(strip, info));
    ok &= parts.back().save(out.dir().filePath(out.completeBaseName() + "_" + name + ".png"));
  }
  parts.push_back(IconSheet(pictureDir));
  ok &= parts.back().save(out.dir().filePath(out.completeBaseName() + "_icons.png"));
  return ok && Stack(parts).save(sheetPath);
}

}  // namespace draw
