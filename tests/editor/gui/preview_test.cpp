#include <QImage>
#include <QRect>

#include "editor/frm_graphic.h"
#include "editor/picture_strips.h"
#include "editor_fixture.h"

namespace editor::testing {
namespace {

struct CellCase {
  int code;
  const char* strip;
  int srcLeft;
  int width;
  int height;
  int drawX;
  int drawY;
};

class CellGeometryTest : public ::testing::TestWithParam<CellCase> {};

TEST_P(CellGeometryTest, CodeFindsItsStripRectangleAndPoint) {
  const CellCase& c = GetParam();
  const StripCell cell = CellForCode(c.code);
  ASSERT_NE(cell.strip, nullptr);
  EXPECT_EQ(cell.strip->name, c.strip);
  EXPECT_EQ(cell.srcLeft, c.srcLeft);
  EXPECT_EQ(cell.srcTop, 0);
  EXPECT_EQ(cell.width, c.width);
  EXPECT_EQ(cell.height, c.height);
  EXPECT_EQ(cell.drawX, c.drawX);
  EXPECT_EQ(cell.drawY, c.drawY);
}

INSTANTIATE_TEST_SUITE_P(
    StripEdges, CellGeometryTest,
    ::testing::Values(CellCase{0, "img00", 0, 420, 420, 210, 420},
                      CellCase{49, "img00", 49 * 420, 420, 420, 210, 420},
                      CellCase{50, "img32", 0, 420, 840, 210, 210},
                      CellCase{55, "img32", 5 * 420, 420, 840, 210, 210},
                      CellCase{56, "img38", 0, 420, 1260, 210, 0},
                      CellCase{74, "img38", 18 * 420, 420, 1260, 210, 0},
                      CellCase{75, "img4B", 0, 840, 840, 0, 210},
                      CellCase{99, "img4B", 24 * 840, 840, 840, 0, 210},
                      CellCase{100, "img64", 0, 840, 1260, 0, 0},
                      CellCase{139, "img64", 39 * 840, 840, 1260, 0, 0},
                      CellCase{140, "img8C", 0, 840, 1260, 0, 0},
                      CellCase{167, "img8C", 27 * 840, 840, 1260, 0, 0}),
    [](const ::testing::TestParamInfo<CellCase>& info) {
      return "Code" + std::to_string(info.param.code);
    });

TEST(CellGeometry, NoCodeOutsideTheListAndTheFaceBehindTheLastCode) {
  EXPECT_EQ(CellForCode(-1).strip, nullptr);
  EXPECT_EQ(CellForCode(168).strip, nullptr);
  const StripCell face = FaceCell();
  ASSERT_NE(face.strip, nullptr);
  EXPECT_EQ(face.strip->name, "img8C");
  EXPECT_EQ(face.srcLeft, 23520);
  EXPECT_EQ(face.width, 840);
  EXPECT_EQ(face.height, 1260);
}

// The pixels of the preview box that are not black.
QRect DrawnArea(const QImage& canvas) {
  QRect area;
  for (int y = 0; y < canvas.height(); ++y)
    for (int x = 0; x < canvas.width(); ++x)
      if ((canvas.pixel(x, y) & 0xFFFFFF) != 0) area |= QRect(x, y, 1, 1);
  return area;
}

TEST_F(EditorTest, ChoosingAnEntryWritesTheCodeAndDrawsItsCell) {
  Form1& f = Start();
  f.Combo_Graphic.SetListIndex(0xA7);
  EXPECT_EQ(f.ItemHex.GetHexByte(192), "A7");
  const QRect tall = DrawnArea(f.picGraphic.Canvas());
  EXPECT_TRUE(QRect(0, 0, 56, 84).contains(tall)) << tall.x() << "," << tall.y();
  EXPECT_GT(tall.height(), 28);

  // A small picture after a tall one: the box is cleared first.
  f.Combo_Graphic.SetListIndex(5);
  EXPECT_EQ(f.ItemHex.GetHexByte(192), "05");
  const QRect small = DrawnArea(f.picGraphic.Canvas());
  EXPECT_FALSE(small.isEmpty());
  EXPECT_TRUE(QRect(14, 28, 28, 28).contains(small));
}

TEST_F(EditorTest, TheCellIsCopiedPixelForPixel) {
  Form1& f = Start();
  f.Combo_Graphic.SetListIndex(60);
  const QImage strip = frmGraphic::Instance().Strip("img38").convertToFormat(QImage::Format_RGB32);
  const QImage expected = strip.copy(4 * 28, 0, 28, 84);
  const QImage drawn =
      f.picGraphic.Canvas().convertToFormat(QImage::Format_RGB32).copy(14, 0, 28, 84);
  EXPECT_EQ(drawn, expected);
}

TEST_F(EditorTest, NoChoiceWritesNothingAndLeavesTheBoxClear) {
  Form1& f = Start();
  f.ItemHex.PutHexByte(192, "33");
  f.Combo_Graphic.SetListIndex(-1);
  EXPECT_EQ(f.ItemHex.GetHexByte(192), "33");
  EXPECT_TRUE(DrawnArea(f.picGraphic.Canvas()).isEmpty());
}

TEST_F(EditorTest, RefusedGraphicCodeKeepsThePreviousPicture) {
  Form1& f = Start();
  f.Combo_Graphic.SetListIndex(100);
  const QImage before = f.picGraphic.Canvas().copy();
  ShowRecord(DefaultWith({{192, "A8"}}));
  ASSERT_EQ(boxes_.Count(), 1);
  EXPECT_EQ(boxes_.Calls()[0].text, "Error: Show Graphic > 167");
  EXPECT_EQ(f.picGraphic.Canvas(), before);
  EXPECT_EQ(f.Combo_Graphic.ListIndex(), 100);
  EXPECT_EQ(f.ItemHex.GetHexByte(192), "A8");
}

}  // namespace
}  // namespace editor::testing
