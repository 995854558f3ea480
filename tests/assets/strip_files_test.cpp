#include <QSet>
#include <gtest/gtest.h>

#include "assets/pictures.h"
#include "assets/strips.h"
#include "bmp_header.h"

namespace {

struct StripCase { const char* name; int width, height, cellWidth, cells; };

// The sizes the editor's preview and the ear maker are laid out for.
const StripCase kStripCases[] = {
    {"img00", 1400, 28, 28, 50}, {"img32", 168, 56, 28, 6},  {"img38", 532, 84, 28, 19},
    {"img4B", 1400, 56, 56, 25}, {"img64", 2240, 84, 56, 40}, {"img8C", 1624, 84, 56, 29},
};

QImage Cell(const QImage& strip, int index, int cellWidth) {
  return strip.copy(index * cellWidth, 0, cellWidth, strip.height());
}

bool HasColour(const QImage& image) {
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if ((image.pixel(x, y) & 0xFFFFFF) != 0) return true;
    }
  }
  return false;
}

TEST(PictureStripFile, IsAnUncompressed8BitBitmapWithBlackFirstEntry) {
  for (const StripCase& c : kStripCases) {
    SCOPED_TRACE(c.name);
    const QByteArray bytes = assets::PictureFile(QString(c.name) + ".bmp");
    const BmpHeader h = BmpHeader::Read(bytes);
    ASSERT_TRUE(h.valid);
    EXPECT_EQ(h.fileSize, quint32(bytes.size()));
    EXPECT_EQ(h.width, c.width);
    EXPECT_EQ(std::abs(h.height), c.height);
    EXPECT_EQ(h.bitCount, 8);
    EXPECT_EQ(h.compression, 0u);
    EXPECT_LE(h.coloursUsed, 256u);
    EXPECT_EQ(h.paletteEntry0 & 0xFFFFFF, 0u);
    const quint32 stride = (quint32(c.width) + 3) & ~3u;
    EXPECT_EQ(h.pixelOffset + stride * quint32(c.height), quint32(bytes.size()));
  }
}

TEST(PictureStrip, LoadsAtItsSizeWithBlackCellCorners) {
  for (const StripCase& c : kStripCases) {
    SCOPED_TRACE(c.name);
    const QImage strip = assets::PictureStrip(c.name);
    ASSERT_EQ(strip.size(), QSize(c.width, c.height));
    EXPECT_EQ(strip.format(), QImage::Format_Indexed8);
    EXPECT_EQ(strip.color(0) & 0xFFFFFF, 0u);
    for (int i = 0; i < c.cells; ++i) {
      const int left = i * c.cellWidth, right = left + c.cellWidth - 1, bottom = c.height - 1;
      for (QPoint corner : {QPoint(left, 0), QPoint(right, 0), QPoint(left, bottom), QPoint(right, bottom)}) {
        EXPECT_EQ(strip.pixelIndex(corner), 0) << "cell " << i << " corner " << corner.x() << "," << corner.y();
      }
    }
  }
}

TEST(PictureStrip, UnknownNamesGiveANullImage) {
  for (const char* name : {"", "img99", "IMG00", "img4b", "img00.bmp", "banner"}) {
    EXPECT_TRUE(assets::PictureStrip(name).isNull()) << name;
  }
}

TEST(PictureStrip, EveryGraphicCodeAndTheFaceHaveAPicture) {
  for (int code = 0; code < assets::kGraphicCodes; ++code) {
    const assets::StripInfo* s = assets::StripOfCode(code);
    ASSERT_NE(s, nullptr) << code;
    const QImage strip = assets::PictureStrip(QString::fromLatin1(s->name.data(), s->name.size()));
    EXPECT_TRUE(HasColour(Cell(strip, code - s->firstCode, s->cellWidth))) << "code " << code;
  }
  const QImage last = assets::PictureStrip("img8C");
  EXPECT_TRUE(HasColour(Cell(last, assets::kFaceCell, 56)));
}

// A shifted or repeated table row shows up as two equal cells.
TEST(PictureStrip, NoTwoCellsOfAStripAreAlike) {
  for (const StripCase& c : kStripCases) {
    SCOPED_TRACE(c.name);
    const QImage strip = assets::PictureStrip(c.name);
    QSet<QByteArray> seen;
    for (int i = 0; i < c.cells; ++i) {
      const QImage cell = Cell(strip, i, c.cellWidth).convertToFormat(QImage::Format_RGB32);
      const QByteArray pixels(reinterpret_cast<const char*>(cell.constBits()), cell.sizeInBytes());
      EXPECT_FALSE(seen.contains(pixels)) << "cell " << i;
      seen.insert(pixels);
    }
  }
}

TEST(StripOfCode, FindsTheStripAtEachBoundary) {
  struct Case { int code; const char* strip; };
  const Case cases[] = {{0, "img00"},   {19, "img00"}, {49, "img00"},  {50, "img32"},  {55, "img32"},
                        {56, "img38"},  {74, "img38"}, {75, "img4B"},  {99, "img4B"},  {100, "img64"},
                        {139, "img64"}, {140, "img8C"}, {167, "img8C"}, {-1, nullptr}, {168, nullptr}};
  for (const Case& c : cases) {
    const assets::StripInfo* s = assets::StripOfCode(c.code);
    if (!c.strip) {
      EXPECT_EQ(s, nullptr) << c.code;
    } else {
      ASSERT_NE(s, nullptr) << c.code;
      EXPECT_EQ(s->name, c.strip) << c.code;
    }
  }
}

}  // namespace
