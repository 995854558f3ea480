#include <QIcon>
#include <QPainter>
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
  struct Case { const char* key; QIcon (*image)(const QString&); int size; };
  const Case cases[] = {{"LastDir", assets::BrowserLargeImage, 32}, {"File", assets::BrowserLargeImage, 32},
                        {"Drive", assets::BrowserLargeImage, 32},   {"Item", assets::BrowserLargeImage, 32},
                        {"Dir", assets::BrowserLargeImage, 32},     {"Dir", assets::BrowserSmallImage, 16},
                        {"Drive", assets::BrowserSmallImage, 16},   {"File", assets::BrowserSmallImage, 16},
                        {"Item", assets::BrowserSmallImage, 16}};
  for (const Case& c : cases) {
    const QIcon icon = c.image(c.key);
    EXPECT_EQ(icon.availableSizes(), QList<QSize>{QSize(c.size, c.size)}) << c.key;
    EXPECT_TRUE(HasOpaquePixels(IconImage(icon, c.size))) << c.key;
  }
}

TEST(BrowserImages, UnknownKeysGiveANullIcon) {
  for (const char* key : {"", "dir", "Folder", "LASTDIR"}) {
    EXPECT_TRUE(assets::BrowserLargeImage(key).isNull()) << key;
    EXPECT_TRUE(assets::BrowserSmallImage(key).isNull()) << key;
  }
  EXPECT_TRUE(assets::BrowserSmallImage("LastDir").isNull());  // only the large list has it
}

// An icon that reads its picture when first drawn answers and draws as an
// icon made of the picture itself: in every mode and state, at its own
// size, smaller and larger, and where a painter draws it.
TEST(PictureIcons, DrawAsAnIconOfTheirPicture) {
  struct Case { const char* file; QIcon icon; };
  const Case cases[] = {{"browser_large_Item.png", assets::BrowserLargeImage("Item")},
                        {"browser_small_Dir.png", assets::BrowserSmallImage("Dir")},
                        {"browser_tool_5.png", assets::BrowserToolbarImage(5)},
                        {"editor_tool_6.png", assets::EditorToolbarImage(6)},
                        {"browser_icon_16.png", assets::BrowserIcon()}};
  const auto argb = [](const QPixmap& p) { return p.toImage().convertToFormat(QImage::Format_ARGB32); };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const QIcon plain(QPixmap::fromImage(QImage::fromData(assets::PictureFile(c.file))));
    ASSERT_FALSE(plain.isNull());
    EXPECT_FALSE(c.icon.isNull());
    for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected}) {
      for (QIcon::State state : {QIcon::Off, QIcon::On}) {
        EXPECT_EQ(c.icon.availableSizes(mode, state), plain.availableSizes(mode, state)) << mode << state;
        for (const QSize size : {QSize(8, 8), QSize(16, 16), QSize(32, 32), QSize(48, 20)}) {
          EXPECT_EQ(c.icon.actualSize(size, mode, state), plain.actualSize(size, mode, state)) << mode << state;
          EXPECT_EQ(argb(c.icon.pixmap(size, mode, state)), argb(plain.pixmap(size, mode, state)))
              << mode << state << size.width() << "x" << size.height();
        }
      }
    }
    QImage drawn(40, 40, QImage::Format_ARGB32), expected(40, 40, QImage::Format_ARGB32);
    for (auto [image, icon] : {std::pair{&drawn, &c.icon}, std::pair{&expected, &plain}}) {
      image->fill(Qt::white);
      QPainter painter(image);
      icon->paint(&painter, QRect(3, 5, 34, 30), Qt::AlignRight | Qt::AlignBottom, QIcon::Disabled);
    }
    EXPECT_EQ(drawn, expected);
  }
}

TEST(PictureFile, IsEmptyForAMissingFile) {
  EXPECT_TRUE(assets::PictureFile("missing.png").isEmpty());
  EXPECT_FALSE(assets::PictureFile("editor_icon_16.png").isEmpty());
}

}  // namespace
