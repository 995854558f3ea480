#include <QLabel>
#include <QPainter>
#include <gtest/gtest.h>

#include "platform/controls.h"
#include "test_form.h"

namespace platform::testing {
namespace {

// A strip of 4x2 pixel cells: cell n has colour n+1 in red, blue at its
// top-left pixel.
QImage Strip() {
  QImage strip(16, 2, QImage::Format_RGB32);
  for (int x = 0; x < 16; ++x) {
    for (int y = 0; y < 2; ++y) strip.setPixelColor(x, y, QColor(x / 4 + 1, 0, 0));
  }
  for (int cell = 0; cell < 4; ++cell) strip.setPixelColor(cell * 4, 0, Qt::blue);
  return strip;
}

class PictureBoxTest : public ::testing::Test {
 protected:
  PictureBoxTest() {
    picture.SetBorder(false);
    picture.Move(0, 0, 150, 150);  // 10 x 10 pixels
    picture.SetBackColor(Qt::black);
  }
  TestForm form;
  PictureBox picture{form, "picGraphic"};
};

TEST_F(PictureBoxTest, CanvasHasTheBoxsPixelSizeInItsBackground) {
  EXPECT_EQ(picture.Canvas().size(), QSize(10, 10));
  EXPECT_EQ(picture.Canvas().pixelColor(5, 5), QColor(Qt::black));
}

TEST_F(PictureBoxTest, PaintPictureCopiesARectangleInTwipsAtItsOwnSize) {
  // Cell 2 (x 8..11) to the point (2, 3) in pixels.
  picture.PaintPicture(Strip(), 30, 45, 120, 0, 60, 30);
  const QImage& canvas = picture.Canvas();
  EXPECT_EQ(canvas.pixelColor(2, 3), QColor(Qt::blue));
  EXPECT_EQ(canvas.pixelColor(5, 4), QColor(3, 0, 0));
  EXPECT_EQ(canvas.pixelColor(6, 3), QColor(Qt::black)) << "not stretched";
  EXPECT_EQ(canvas.pixelColor(2, 5), QColor(Qt::black));
}

TEST_F(PictureBoxTest, NoColourIsTransparent) {
  QImage clear(2, 2, QImage::Format_ARGB32);
  clear.fill(QColor(0, 200, 0, 0));
  picture.SetBackColor(Qt::white);
  picture.PaintPicture(clear, 0, 0, 0, 0, 30, 30);
  EXPECT_NE(picture.Canvas().pixelColor(0, 0), QColor(Qt::white));
}

TEST_F(PictureBoxTest, DrawingIsClippedToTheCanvas) {
  picture.PaintPicture(Strip(), 120, 120, 0, 0, 240, 30);
  EXPECT_EQ(picture.Canvas().size(), QSize(10, 10));
  EXPECT_EQ(picture.Canvas().pixelColor(8, 8), QColor(Qt::blue));
  EXPECT_EQ(picture.Canvas().pixelColor(9, 9), QColor(1, 0, 0));
}

TEST_F(PictureBoxTest, DrawingStaysAcrossRepaintsAndClsClearsIt) {
  picture.PaintPicture(Strip(), 0, 0, 0, 0, 60, 30);
  form.Show();
  picture.Widget()->repaint();
  EXPECT_EQ(picture.Canvas().pixelColor(0, 0), QColor(Qt::blue));
  EXPECT_EQ(picture.Widget()->grab().toImage().pixelColor(0, 0), QColor(Qt::blue));
  picture.Cls();
  EXPECT_EQ(picture.Canvas().pixelColor(0, 0), QColor(Qt::black));
}

TEST_F(PictureBoxTest, ABorderTakesItsWidthFromTheCanvas) {
  picture.SetBorder(true);
  EXPECT_EQ(picture.Canvas().size(), QSize(6, 6));
  picture.Move(0, 0, 300, 300);
  EXPECT_EQ(picture.Canvas().size(), QSize(16, 16));
}

TEST(PictureBoxCanvas, HasNoAreaUntilTheBoxIsPlaced) {
  TestForm form;
  PictureBox picture(form, "picGraphic");
  picture.SetBackColor(Qt::black);
  picture.Cls();
  EXPECT_TRUE(picture.Canvas().size().isEmpty()) << picture.Canvas().size().width();
  picture.Move(4515, 465, 915, 1335);
  EXPECT_EQ(picture.Canvas().size(), QSize(57, 85)) << "inside its border";
  EXPECT_EQ(picture.Canvas().pixelColor(56, 84), QColor(Qt::black));
}

TEST(ImageBox, HoldsItsPictureAtItsOwnSize) {
  TestForm form;
  ImageBox image(form, "Image1");
  image.Move(0, 0, 7230, 480);
  QImage banner(478, 28, QImage::Format_RGB32);
  banner.fill(Qt::black);
  image.SetPicture(banner);
  EXPECT_EQ(image.Picture().size(), QSize(478, 28));
  EXPECT_FALSE(static_cast<QLabel*>(image.Widget())->hasScaledContents());
}

}  // namespace
}  // namespace platform::testing
