#include "assets/draw/icons.h"

#include <QFont>
#include <QPainter>
#include <QtMath>

#include "assets/draw/colours.h"
#include "assets/draw/paint_helpers.h"
#include "assets/draw/painters.h"
#include "assets/picture_files.h"

namespace draw {
namespace {

const QColor kOutline(40, 30, 20);

// Icons sit on light toolbars and lists: their edges are drawn dark, in the
// colour given, unlike the pictures of the strips.
void Outlined(QPainter& p, const QPainterPath& path, const QBrush& brush, const QColor& edge, double width) {
  FillWithEdge(p, path, brush, edge, width);
}

void OutlinedRect(QPainter& p, const QRectF& r, const QBrush& brush, const QColor& edge, double width) {
  QPainterPath path;
  path.addRect(r);
  FillWithEdge(p, path, brush, edge, width);
}

void OutlinedEllipse(QPainter& p, QPointF c, double rx, double ry, const QBrush& brush, const QColor& edge,
                     double width) {
  QPainterPath path;
  path.addEllipse(c, rx, ry);
  FillWithEdge(p, path, brush, edge, width);
}

// Glyphs are drawn in a 16x16 design space and scaled to their size.
using Glyph = void (*)(QPainter&);

// The horned skulls differ in bone, horn and eye colours and in how far the
// horns curl.
struct SkullStyle { QColor bone, horn, eye; double curl; };
const SkullStyle kEditorSkull{QColor(236, 228, 206), QColor(176, 150, 112), QColor(230, 30, 20), 1.0};
const SkullStyle kReferenceSkull{QColor(226, 220, 210), QColor(120, 60, 40), QColor(60, 220, 80), 0.55};

void Skull(QPainter& p, const SkullStyle& s) {
  p.scale(0.5, 0.5);  // designed at 32x32
  for (int side : {-1, 1}) {
    const QPointF root(16 + side * 8.5, 10.5);
    const QPointF bend(16 + side * (15.5 - 2 * (1 - s.curl)), 8 - 2 * s.curl);
    const QPointF tip(16 + side * (9 + 5 * (1 - s.curl)), 0.8);
    Outlined(p, Horn(root, bend, tip, 5.5), Shade(s.horn, tip, root), s.horn.darker(160), 0.9);
  }
  QPainterPath head;
  head.addEllipse(QPointF(16, 14), 10.5, 10);
  head.addRoundedRect(QRectF(10, 19, 12, 11.5), 3, 3);
  Outlined(p, Union(head), Ball(s.bone, QPointF(16, 14), 14), kOutline, 1.1);
  p.setPen(Qt::NoPen);
  for (int side : {-1, 1}) {
    const QPointF eye(16 + side * 4.6, 15.5);
    p.setBrush(QColor(25, 15, 10));
    p.drawEllipse(eye, 3.3, 3.5);
    p.setBrush(s.eye);
    p.drawEllipse(eye + QPointF(0, 0.5), 1.3, 1.3);
  }
  p.setBrush(QColor(25, 15, 10));
  p.drawPolygon(QPolygonF({QPointF(16, 19.5), QPointF(14.4, 23), QPointF(17.6, 23)}));
  // Teeth: a gap between the jaws and a few dividing lines.
  p.setPen(QPen(QColor(90, 75, 60), 1.0));
  p.drawLine(QPointF(11.5, 26.5), QPointF(20.5, 26.5));
  for (double x = 13.5; x < 19; x += 2.5) p.drawLine(QPointF(x, 24.8), QPointF(x, 29.5));
}

void EditorSkull(QPainter& p) { Skull(p, kEditorSkull); }
void ReferenceSkull(QPainter& p) { Skull(p, kReferenceSkull); }

void Door(QPainter& p) {
  const QColor wood(160, 100, 50);
  OutlinedRect(p, QRectF(2.5, 0.5, 11, 15), QColor(90, 60, 35), kOutline, 0.8);
  OutlinedRect(p, QRectF(4, 2, 8, 13.5), Shade(wood, QPointF(4, 2), QPointF(12, 15)), kOutline, 0.7);
  p.setPen(QPen(wood.darker(160), 0.7));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(5.3, 3.3, 5.4, 4.2));
  p.drawRect(QRectF(5.3, 9, 5.4, 5));
  OutlinedEllipse(p, QPointF(10.8, 8.4), 0.9, 0.9, QColor(250, 210, 60), kOutline, 0.4);
}

void Ear(QPainter& p) {
  const Item ear{Kind::Ear, 0xD08868, 0, 0, ear::Right};
  p.translate(-1.5, -1);
  PaintEar(p, QSizeF(18, 18), ear);
}

void Book(QPainter& p) {
  const QColor cover(40, 80, 200);
  OutlinedRect(p, QRectF(4, 2.5, 10.5, 13), QColor(240, 235, 215), kOutline, 0.7);
  OutlinedRect(p, QRectF(1.5, 1, 11, 13.5), Shade(cover, QPointF(1.5, 1), QPointF(12, 14)), kOutline, 0.8);
  QFont font("DejaVu Sans");
  font.setBold(true);
  font.setPixelSize(11);
  p.setFont(font);
  p.setPen(QColor(255, 230, 80));
  p.drawText(QRectF(1.5, 1, 11, 13.5), Qt::AlignCenter, "?");
}

void QuestionMark(QPainter& p) {
  QFont font("DejaVu Sans");
  font.setBold(true);
  font.setPixelSize(16);
  QPainterPath text;
  text.addText(0, 0, font, "?");
  const QRectF box = text.boundingRect();
  text.translate(8 - box.center().x(), 8 - box.center().y());
  Outlined(p, text, Shade(QColor(40, 90, 230), QPointF(3, 1), QPointF(12, 15)), QColor(20, 40, 120), 0.8);
}

void OpenFolder(QPainter& p) {
  const QColor yellow(240, 200, 70);
  Outlined(p, Polygon({{0.8, 2.5}, {5.5, 2.5}, {7, 4}, {13.5, 4}, {13.5, 13.5}, {0.8, 13.5}}), yellow.darker(125), kOutline, 0.8);
  Outlined(p, Polygon({{3.5, 7}, {15.5, 7}, {13, 13.5}, {0.8, 13.5}}), Shade(yellow, QPointF(3, 7), QPointF(13, 14)), kOutline, 0.8);
}

void Folder(QPainter& p) {
  const QColor yellow(240, 200, 70);
  Outlined(p, Polygon({{0.8, 2.5}, {5.5, 2.5}, {7, 4}, {15.2, 4}, {15.2, 14}, {0.8, 14}}), Shade(yellow, QPointF(1, 3), QPointF(15, 14)),
       kOutline, 0.8);
  Line(p, QPointF(1.2, 5.5), QPointF(14.8, 5.5), yellow.lighter(130), 0.8);
}

void UpArrow(QPainter& p, QPointF at, double size, const QColor& c) {
  const double s = size;
  Outlined(p, Polygon({at + QPointF(0, -s), at + QPointF(s * 0.8, -s * 0.1), at + QPointF(s * 0.3, -s * 0.1),
                   at + QPointF(s * 0.3, s * 0.8), at + QPointF(-s * 0.3, s * 0.8), at + QPointF(-s * 0.3, -s * 0.1),
                   at + QPointF(-s * 0.8, -s * 0.1)}),
       c, c.darker(200), 0.6);
}

void FolderUp(QPainter& p) {
  Folder(p);
  UpArrow(p, QPointF(8, 9.2), 3.8, QColor(40, 160, 50));
}

void Page(QPainter& p) {
  Outlined(p, Polygon({{2.5, 0.8}, {10, 0.8}, {13.5, 4.3}, {13.5, 15.2}, {2.5, 15.2}}), QColor(250, 250, 250), kOutline, 0.8);
  Outlined(p, Polygon({{10, 0.8}, {10, 4.3}, {13.5, 4.3}}), QColor(210, 210, 210), kOutline, 0.6);
  for (double y = 6.5; y < 14; y += 2) Line(p, QPointF(4.5, y), QPointF(11.5, y), QColor(120, 140, 180), 0.8);
}

void Drive(QPainter& p, double top) {
  const QColor grey(200, 200, 205);
  QPainterPath box;
  box.addRoundedRect(QRectF(0.8, top, 14.4, 15.2 - top), 1.2, 1.2);
  Outlined(p, box, Shade(grey, QPointF(0, top), QPointF(0, 15)), kOutline, 0.8);
  Line(p, QPointF(3, top + (15.2 - top) * 0.45), QPointF(10, top + (15.2 - top) * 0.45), QColor(70, 70, 75), 1.0);
  OutlinedEllipse(p, QPointF(12.6, 15.2 - (15.2 - top) * 0.32), 0.9, 0.9, QColor(40, 220, 60), QColor(20, 100, 30), 0.4);
}

void DiskDrive(QPainter& p) { Drive(p, 6.5); }

void DriveWithFolder(QPainter& p) {
  Drive(p, 8.5);
  p.save();
  p.translate(1, 0);
  p.scale(0.55, 0.55);
  Folder(p);
  p.restore();
}

void Floppy(QPainter& p) {
  const QColor body(50, 60, 140);
  Outlined(p, Polygon({{1, 1}, {13.5, 1}, {15, 2.5}, {15, 15}, {1, 15}}), Shade(body, QPointF(1, 1), QPointF(15, 15)), kOutline, 0.8);
  OutlinedRect(p, QRectF(4, 1, 8, 5), Metal(QColor(200, 200, 210), QPointF(4, 0), QPointF(12, 0)), kOutline, 0.6);
  OutlinedRect(p, QRectF(9, 2, 1.8, 3), QColor(40, 40, 50), kOutline, 0);
  OutlinedRect(p, QRectF(3, 8.5, 10, 6.5), QColor(245, 245, 240), kOutline, 0.6);
  for (double y = 10.5; y < 14; y += 1.8) Line(p, QPointF(4.5, y), QPointF(11.5, y), QColor(200, 60, 60), 0.6);
}

void Globe(QPainter& p) {
  const QPointF c(8, 8);
  OutlinedEllipse(p, c, 7, 7, Ball(QColor(50, 120, 230), c, 8), QColor(20, 40, 100), 0.8);
  p.save();
  QPainterPath clip;
  clip.addEllipse(c, 6.6, 6.6);
  p.setClipPath(clip);
  const QColor land(60, 180, 70);
  Outlined(p, Polygon({{3, 3}, {7, 2.5}, {8, 5}, {6, 7}, {7, 10}, {5, 12}, {3.5, 9}, {2, 6}}), land, land.darker(160), 0.5);
  Outlined(p, Polygon({{10, 4}, {13.5, 5}, {14, 9}, {11, 13}, {9.5, 10}, {10.5, 8}}), land, land.darker(160), 0.5);
  p.restore();
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(220, 235, 255, 200), 0.6));
  p.drawEllipse(c, 3, 7);
  p.drawLine(QPointF(1, 8), QPointF(15, 8));
}

void CirclingArrows(QPainter& p) {
  const QColor green(40, 170, 50);
  const QPointF c(8, 8);
  const double r = 5.3;
  for (int half : {0, 1}) {
    const double start = half * 180 + 20, span = 140;
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(green.darker(170), 3.2, Qt::SolidLine, Qt::FlatCap));
    p.drawArc(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), int(start * 16), int(span * 16));
    p.setPen(QPen(green, 2.0, Qt::SolidLine, Qt::FlatCap));
    p.drawArc(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), int(start * 16), int(span * 16));
    // The head at the arc's end points on round the circle.
    const double a = qDegreesToRadians(start + span);
    const QPointF end = c + QPointF(std::cos(a), -std::sin(a)) * r;
    const QPointF along(-std::sin(a), -std::cos(a));
    const QPointF out(std::cos(a), -std::sin(a));
    Outlined(p, Polygon({end + out * 2.8, end + along * 3.2, end - out * 2.8}), green, green.darker(170), 0.6);
  }
}

void Tile(QPainter& p, const QRectF& r) {
  OutlinedRect(p, r, Shade(QColor(70, 130, 220), r.topLeft(), r.bottomRight()), QColor(20, 40, 90), 0.7);
}

void TextLine(QPainter& p, QPointF a, double length) { Line(p, a, a + QPointF(length, 0), QColor(40, 40, 50), 1.2); }

void LargeIcons(QPainter& p) {
  for (double x : {1.5, 9.0}) {
    for (double y : {1.5, 9.0}) Tile(p, QRectF(x, y, 5.5, 5.5));
  }
}

void SmallIcons(QPainter& p) {
  for (double x : {1.0, 9.0}) {
    for (double y : {2.0, 7.0, 12.0}) {
      Tile(p, QRectF(x, y - 1.5, 3, 3));
      TextLine(p, QPointF(x + 4, y), 2.5);
    }
  }
}

void ListView(QPainter& p) {
  for (double y : {2.0, 6.0, 10.0, 14.0}) {
    Tile(p, QRectF(1, y - 1.5, 3, 3));
    TextLine(p, QPointF(5.5, y), 3.5);
  }
  for (double y : {2.0, 6.0}) {
    Tile(p, QRectF(9.5, y - 1.5, 3, 3));
    TextLine(p, QPointF(14, y), 1.5);
  }
}

void DetailsView(QPainter& p) {
  OutlinedRect(p, QRectF(0.8, 0.8, 14.4, 2.5), QColor(190, 190, 200), QColor(60, 60, 70), 0.6);
  for (double y : {6.0, 9.5, 13.0}) {
    Tile(p, QRectF(1, y - 1.5, 3, 3));
    TextLine(p, QPointF(5.5, y), 4);
    TextLine(p, QPointF(11.5, y), 3);
  }
}

struct GlyphRow { QString file; int size; Glyph glyph; };

}  // namespace

std::vector<IconFile> DrawIcons() {
  namespace f = assets::files;
  const std::vector<GlyphRow> rows{
      {f::EditorIcon(16), 16, EditorSkull},      {f::EditorIcon(32), 32, EditorSkull},
      {f::ReferenceIcon(16), 16, ReferenceSkull}, {f::ReferenceIcon(32), 32, ReferenceSkull},
      {f::BrowserIcon(), 16, EditorSkull},
      {f::EditorToolbar(1), 16, Door},           {f::EditorToolbar(2), 16, Ear},
      {f::EditorToolbar(3), 16, Book},           {f::EditorToolbar(4), 16, OpenFolder},
      {f::EditorToolbar(5), 16, QuestionMark},   {f::EditorToolbar(6), 16, Floppy},
      {f::EditorToolbar(7), 16, Globe},          {f::EditorToolbar(8), 16, CirclingArrows},
      {f::BrowserToolbar(1), 16, LargeIcons},    {f::BrowserToolbar(2), 16, FolderUp},
      {f::BrowserToolbar(3), 16, CirclingArrows}, {f::BrowserToolbar(4), 16, SmallIcons},
      {f::BrowserToolbar(5), 16, ListView},      {f::BrowserToolbar(6), 16, DetailsView},
      {f::BrowserToolbar(7), 16, DriveWithFolder},
      {f::BrowserLarge("LastDir"), 32, FolderUp}, {f::BrowserLarge("File"), 32, Page},
      {f::BrowserLarge("Drive"), 32, DiskDrive},  {f::BrowserLarge("Item"), 32, EditorSkull},
      {f::BrowserLarge("Dir"), 32, Folder},
      {f::BrowserSmall("Dir"), 16, Folder},       {f::BrowserSmall("Drive"), 16, DiskDrive},
      {f::BrowserSmall("File"), 16, Page},        {f::BrowserSmall("Item"), 16, EditorSkull},
  };
  std::vector<IconFile> out;
  for (const GlyphRow& row : rows) {
    QImage image(row.size, row.size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.scale(row.size / 16.0, row.size / 16.0);
    row.glyph(p);
    p.end();
    out.push_back({row.file, image});
  }
  return out;
}

}  // namespace draw
