#include <QIcon>
#include <gtest/gtest.h>

#include "assets/pictures.h"
#include "bmp_header.h"

namespace {

bool HasOpaquePixels(const QImage& image) {
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (qAlpha(image.pixel(x, y)) > 128) return true;
    }
  }
  return false;
}

QImage IconImage(const QIcon& icon, int size) { return icon.pixmap(size, size).toImage(); }

TEST(WindowIcons, HaveTheirSizes) {
  struct Case { const char* name; QIcon icon; std::vector<int> sizes; };
  const Case cases[] = {{"editor", assets::EditorIcon(), {16, 32}},
                        {"reference", assets::ReferenceIcon(), {16, 32}},
                        {"browser", assets::BrowserIcon(), {16}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QList<QSize> available = c.icon.availableSizes();
    ASSERT_EQ(available.size(), qsizetype(c.sizes.size()));
    for (int size : c.sizes) {
      EXPECT_TRUE(available.contains(QSize(size, size))) << size;
      EXPECT_TRUE(HasOpaquePixels(IconImage(c.icon, size))) << size;
    }
  }
  const QImage about = assets::EditorIcon32();
  EXPECT_EQ(about.size(), QSize(32, 32));
  EXPECT_TRUE(HasOpaquePixels(about));
}

TEST(WindowIcons, ReferenceSkullDiffersFromTheEditors) {
  const QImage editor = IconImage(assets::EditorIcon(), 32).convertToFormat(QImage::Format_ARGB32);
  const QImage reference = IconImage(assets::ReferenceIcon(), 32).convertToFormat(QImage::Format_ARGB32);
  EXPECT_NE(editor, reference);
}

TEST(TitleBanner, IsA256ColourBitmapOfLightLettersOnBlack) {
  const BmpHeader h = BmpHeader::Read(assets::PictureFile("banner.bmp"));
  ASSERT_TRUE(h.valid);
  EXPECT_EQ(h.bitCount, 8);
  EXPECT_EQ(h.compression, 0u);
  const QImage banner = assets::TitleBanner();
  ASSERT_EQ(banner.size(), QSize(478, 28));
  EXPECT_EQ(banner.pixel(0, 0) & 0xFFFFFF, 0u);
  EXPECT_EQ(banner.pixel(477, 27) & 0xFFFFFF, 0u);
  int light = 0;
  for (int y = 0; y < banner.height(); ++y) {
    for (int x = 0; x < banner.width(); ++x) light += QColor(banner.pixel(x, y)).lightness() > 200;
  }
  EXPECT_GT(light, 300);  // letters, not a few stray pixels
}

TEST(ToolbarImages, ExistForEachIndexAndNoOther) {
  struct Case { const char* name; QIcon (*image)(int); int count; };
  const Case cases[] = {{"editor", assets::EditorToolbarImage, 8}, {"browser", assets::BrowserToolbarImage, 7}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (int i = 1; i <= c.count; ++i) {
      const QIcon icon = c.image(i);
      ASSERT_FALSE(icon.isNull()) << i;
      EXPECT_TRUE(icon.availableSizes().contains(QSize(16, 16))) << i;
      EXPECT_TRUE(HasOpaquePixels(IconImage(icon, 16))) << i;
    }
    EXPECT_TRUE(c.image(0).isNull());
    EXPECT_TRUE(c.image(c.count + 1).isNull());
    EXPECT_TRUE(c.image(-1).isNull());
  }
}

TEST(BrowserImages, ExistForEachKeyAtTheirSize) {
  struct Case { const char* key; QPixmap (*image)(const QString&); int size; };
  const Case cases[] = {{"LastDir", assets::BrowserLargeImage, 32}, {"File", assets::BrowserLargeImage, 32},
                        {"Drive", assets::BrowserLargeImage, 32},   {"Item", assets::BrowserLargeImage, 32},
                        {"Dir", assets::BrowserLargeImage, 32},     {"Dir", assets::BrowserSmallImage, 16},
                        {"Drive", assets::BrowserSmallImage, 16},   {"File", assets::BrowserSmallImage, 16},
                        {"Item", assets::BrowserSmallImage, 16}};
  for (const Case& c : cases) {
    const QPixmap pixmap = c.image(c.key);
    EXPECT_EQ(pixmap.size(), QSize(c.size, c.size)) << c.key;
    EXPECT_TRUE(HasOpaquePixels(pixmap.toImage())) << c.key;
  }
}

TEST(BrowserImages, UnknownKeysGiveANullPixmap) {
  for (const char* key : {"", "dir", "Folder", "LASTDIR"}) {
    EXPECT_TRUE(assets::BrowserLargeImage(key).isNull()) << key;
    EXPECT_TRUE(assets::BrowserSmallImage(key).isNull()) << key;
  }
  EXPECT_TRUE(assets::BrowserSmallImage("LastDir").isNull());  // only the large list has it
}

TEST(PictureFile, IsEmptyForAMissingFile) {
  EXPECT_TRUE(assets::PictureFile("missing.png").isEmpty());
  EXPECT_FALSE(assets::PictureFile("editor_icon_16.png").isEmpty());
}

}  // namespace
