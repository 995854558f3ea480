#include <QImage>
#include <QString>
#include <ostream>
#include <vector>

#include "editor/frm_graphic.h"
#include "editor/picture_strips.h"
#include "editor_fixture.h"
#include "platform/twips.h"
#include "record/field_layout.h"

// The two name boxes, the window caption that follows them and the easter
// egg of the identified name.
namespace editor::testing {
namespace {

using platform::TextBox;
using platform::testing::FocusControl;
using platform::testing::PressKey;
using platform::testing::ShowAndActivate;
using platform::testing::TypeText;

const QString kPhrase = QStringLiteral("velmore quorvelin");
const QString kCaptionHead = QStringLiteral("Quorvelin's Item Editor - ");

class NameFieldTest : public EditorTest {
 protected:
  Form1& Open() {
    Form1& f = Start();
    EXPECT_TRUE(ShowAndActivate(f));
    return f;
  }
};

// The pairs of a text's single bytes.
std::string PairsOf(const std::string& bytes) {
  std::string pairs;
  for (unsigned char b : bytes) pairs += record::ByteToPair(b);
  return pairs;
}

// What leaving a name box writes from its first byte on: one byte per
// character, then the zero. The record holds A5 everywhere before.
struct NameCase {
  const char* box;
  QString entered;
  bool pasted;
  std::string pairs;
};
void PrintTo(const NameCase& c, std::ostream* os) {
  *os << c.box << (c.pasted ? " pasted \"" : " typed \"") << c.entered.toStdString() << "\"";
}

class NameWriteTest : public NameFieldTest, public ::testing::WithParamInterface<NameCase> {};

TEST_P(NameWriteTest, LeavingWritesTheNameAndOneZeroByte) {
  const NameCase& c = GetParam();
  Form1& f = Open();
  auto& box = static_cast<TextBox&>(*f.FieldControl(c.box));
  ASSERT_TRUE(FocusControl(box));
  const std::string marked = RecordOfPairs("A5");
  ASSERT_TRUE(f.ItemHex.SetText(marked));
  if (c.pasted) {
    PasteInto(box, c.entered);
  } else {
    TypeInto(box, c.entered);
  }
  EXPECT_EQ(f.ItemHex.Text(), marked) << "nothing is written before leaving";
  Leave(box);
  EXPECT_EQ(f.ItemHex.Text(),
            WithPairs(marked, record::FindFieldByControl(c.box)->offset, c.pairs));
}


std::string Xs(int n) { return PairsOf(std::string(n, 'x')); }

INSTANTIATE_TEST_SUITE_P(
    BothBoxes, NameWriteTest,
    ::testing::Values(
        NameCase{"Text_iName", "", false, "00"},
        NameCase{"Text_uName", "Axe", false, "41786500"},
        // The zero lands at 124 or 188; the next field is never touched.
        NameCase{"Text_uName", QString(63, 'x'), false, Xs(63) + "00"},
        NameCase{"Text_iName", QString(70, 'x'), false, Xs(63) + "00"},
        NameCase{"Text_uName", QString::fromUtf8("é€ÿ"), true, "E980FF00"},
        // No single-byte form: one byte each all the same.
        NameCase{"Text_iName", QString::fromUtf8("aΩ𝄞b"), true, "613F3F6200"}));

TEST_F(NameFieldTest, ShorterNameLeavesTheOldTailBehindItsZero) {
  Form1& f = Open();
  ASSERT_TRUE(FocusControl(f.Text_uName));
  const std::string before = f.ItemHex.Text();
  PressKey(f.Text_uName, Qt::Key_End);
  for (int i = 0; i < 13; ++i) PressKey(f.Text_uName, Qt::Key_Backspace);
  ASSERT_EQ(f.Text_uName.Text(), "Name");
  Leave(f.Text_uName);
  EXPECT_EQ(f.ItemHex.Text(), WithPairs(before, 61, PairsOf("Name") + "00"));
  EXPECT_EQ(PairsAt(f.ItemHex, 66, 13), PairsOf("Unidentified") + "00");
}

TEST_F(NameFieldTest, EveryLeavingWritesTheNameAgain) {
  Form1& f = Open();
  for (TextBox* box : {&f.Text_uName, &f.Text_iName}) {
    SCOPED_TRACE(box->Name().toStdString());
    ASSERT_TRUE(FocusControl(*box));
    const std::string marked = RecordOfPairs("A5");
    ASSERT_TRUE(f.ItemHex.SetText(marked));
    Leave(*box);
    EXPECT_EQ(f.ItemHex.Text(),
              WithPairs(marked, record::FindFieldByControl(box->Name().toStdString())->offset,
                        PairsOf(box->Text().toStdString()) + "00"));
  }
}

// The caption follows the chosen name box as it is typed, before anything is
// written to the record.
TEST_F(NameFieldTest, CaptionFollowsTheChosenBoxAsTyped) {
  Form1& f = Open();
  ASSERT_EQ(f.Check_Ident.Value(), 0);
  TypeInto(f.Text_uName, "");
  EXPECT_EQ(f.Caption(), kCaptionHead) << "with its trailing blank";
  QString typed;
  for (QChar c : QStringLiteral("Axe")) {
    TypeText(f.Text_uName, QString(c));
    typed += c;
    EXPECT_EQ(f.Caption(), kCaptionHead + typed);
  }
  TypeInto(f.Text_iName, "Sword");
  EXPECT_EQ(f.Caption(), kCaptionHead + "Axe") << "the identified name is not chosen";

  platform::testing::ClickMouse(f.Check_Ident);
  EXPECT_EQ(f.Caption(), kCaptionHead + "Sword");
  TypeText(f.Text_uName, "!");
  EXPECT_EQ(f.Caption(), kCaptionHead + "Sword");
  TypeText(f.Text_iName, "s");
  EXPECT_EQ(f.Caption(), kCaptionHead + "Swords");
  EXPECT_EQ(f.ItemHex.GetHexByte(56), "00") << "the focus never left Identified";
}

TEST_F(NameFieldTest, ShownRecordNamesTheCaption) {
  Form1& f = Start();
  record::ItemHex hex;
  record::WriteName(hex, 61, "Rusty Blade");
  record::WriteName(hex, 125, "Excalibur");
  ShowRecord(hex.Text());
  EXPECT_EQ(f.Caption(), kCaptionHead + "Rusty Blade");
  hex.PutHexByte(56, "01");
  ShowRecord(hex.Text());
  EXPECT_EQ(f.Caption(), kCaptionHead + "Excalibur");
}

// --- Easter egg.

void ExpectTheTwoMessages(const std::vector<platform::MessageBoxCall>& calls, size_t first) {
  ASSERT_GE(calls.size(), first + 2);
  EXPECT_EQ(calls[first].text, "Yes, he really is a VelMore!!!");
  EXPECT_EQ(calls[first + 1].text, QString("You have found the Easter Egg.") + QChar(13) +
                                       "   A Vel!!!");
  for (size_t i = first; i < first + 2; ++i) {
    EXPECT_EQ(calls[i].title, "Quorvelin's Item Editor");
    EXPECT_EQ(calls[i].style, 0);
  }
}

QImage FacePixels() {
  const StripCell face = FaceCell();
  return frmGraphic::Instance()
      .PictureOf(face)
      .convertToFormat(QImage::Format_RGB32)
      .copy(platform::ToPixels(face.srcLeft), 0, platform::ToPixels(face.width),
            platform::ToPixels(face.height));
}

QImage FaceArea(const Form1& f) {
  return f.picGraphic.Canvas().convertToFormat(QImage::Format_RGB32).copy(0, 0, 56, 84);
}

TEST_F(NameFieldTest, PhraseTypedLetterByLetterGreetsAtEachChangeFromThe17th) {
  Form1& f = Open();
  TypeInto(f.Text_iName, "");
  for (int i = 0; i < kPhrase.size(); ++i) {
    TypeText(f.Text_iName, QString(kPhrase[i]));
    if (i < kPhrase.size() - 1) {
      ASSERT_EQ(boxes_.Count(), 0) << "after character " << i + 1;
    }
  }
  ExpectTheTwoMessages(boxes_.Calls(), 0);
  EXPECT_EQ(boxes_.Count(), 2);
  EXPECT_EQ(FaceArea(f), FacePixels());

  TypeText(f.Text_iName, "!");
  EXPECT_EQ(boxes_.Count(), 4);
  ExpectTheTwoMessages(boxes_.Calls(), 2);
  PressKey(f.Text_iName, Qt::Key_Backspace);
  EXPECT_EQ(boxes_.Count(), 6);
  PressKey(f.Text_iName, Qt::Key_Backspace);
  EXPECT_EQ(boxes_.Count(), 6) << "16 characters no longer hold the phrase";
  // "Identified" is unchecked: the egg runs, the caption keeps the other name.
  EXPECT_EQ(f.Caption(), kCaptionHead + "Name Unidentified");
}

struct PhraseCase {
  const char* name;
  bool greets;
};
void PrintTo(const PhraseCase& c, std::ostream* os) { *os << '"' << c.name << '"'; }

class PhraseTest : public NameFieldTest, public ::testing::WithParamInterface<PhraseCase> {};

TEST_P(PhraseTest, OnlyANameBeginningWithThePhraseInAnyCaseGreets) {
  Form1& f = Open();
  PasteInto(f.Text_iName, GetParam().name);
  EXPECT_EQ(boxes_.Count(), GetParam().greets ? 2 : 0);
}

INSTANTIATE_TEST_SUITE_P(Names, PhraseTest,
                         ::testing::Values(PhraseCase{"velmore quorvelin", true},
                                           PhraseCase{"VelMore QUORVELIN", true},
                                           PhraseCase{"vELMORE qUORVELIN's Axe", true},
                                           PhraseCase{" velmore quorvelin", false},
                                           PhraseCase{"velmore quorveli", false},
                                           PhraseCase{"velmore  quorvelin", false},
                                           PhraseCase{"velmorequorvelin!", false}));

// The face is drawn between the two messages, at (0, 0), over the item's
// picture and without clearing the box.
TEST_F(NameFieldTest, FaceIsDrawnBetweenTheMessagesWithoutClearingTheBox) {
  Form1& f = Open();
  QImage dot(1, 1, QImage::Format_RGB32);
  dot.fill(Qt::white);
  // The drawing area's last pixel: just outside the face.
  const int dotX = f.picGraphic.Canvas().width() - 1, dotY = f.picGraphic.Canvas().height() - 1;
  ASSERT_GE(dotX, 56);
  f.picGraphic.PaintPicture(dot, platform::ToTwips(dotX), platform::ToTwips(dotY), 0, 0,
                            platform::ToTwips(1), platform::ToTwips(1));
  const QImage before = f.picGraphic.Canvas().convertToFormat(QImage::Format_RGB32);
  std::vector<QImage> whileShown;
  boxes_.WhileShown = [&](const platform::MessageBoxCall&) {
    whileShown.push_back(f.picGraphic.Canvas().convertToFormat(QImage::Format_RGB32));
  };

  PasteInto(f.Text_iName, kPhrase);

  ASSERT_EQ(whileShown.size(), 2u);
  EXPECT_EQ(whileShown[0], before) << "nothing drawn before the first message";
  EXPECT_EQ(whileShown[1].copy(0, 0, 56, 84), FacePixels());
  EXPECT_EQ(f.picGraphic.Canvas().convertToFormat(QImage::Format_RGB32).pixel(dotX, dotY),
            QColor(Qt::white).rgb());
}

TEST_F(NameFieldTest, LoadedPhraseGreetsAndTheItemsPictureReplacesTheFace) {
  Form1& f = Start();
  record::ItemHex hex;
  record::WriteName(hex, 125, "Velmore Quorvelin's Ring");
  hex.PutHexByte(192, "64");
  ShowRecord(hex.Text());
  ExpectTheTwoMessages(boxes_.Calls(), 0);
  EXPECT_EQ(boxes_.Count(), 2);
  EXPECT_NE(FaceArea(f), FacePixels());
  const QImage shown = f.picGraphic.Canvas().copy();
  f.DrawItemPreview();
  EXPECT_EQ(f.picGraphic.Canvas(), shown) << "the box shows the item's own picture";

  // A refused graphic code leaves the face where the egg drew it.
  hex.PutHexByte(192, "A8");
  ShowRecord(hex.Text());
  EXPECT_EQ(boxes_.Count(), 5);
  EXPECT_EQ(FaceArea(f), FacePixels());
}

}  // namespace
}  // namespace editor::testing
