#include "ear/form_ear.h"

#include "ear/ear_class_options.h"
#include "platform/digit_key_filter.h"
#include "platform/record_text.h"

// What the dialog does: paint the ears at load, keep the level at 1 or more,
// build and hand over the ear.
namespace ear {

namespace {

// img00 cells are 420 x 420 twips, cell n starting 420 x n twips from the
// left; the cell of a class is its graphic code.
constexpr int kCellTwips = 420;

}  // namespace

void Form_Ear::Load() {
  platform::CenterOnScreen(*this);
  PaintClassPictures();
}

void Form_Ear::PaintClassPictures() {
  for (const EarClassOption& choice : kEarClassOptions) {
    const int cellLeft = EarGraphicCode(choice.cls) * kCellTwips;
    (this->*choice.picture).PaintPicture(img00_, 0, 0, cellLeft, 0, kCellTwips, kCellTwips);
  }
}

EarClass Form_Ear::SelectedClass() const {
  for (const EarClassOption& choice : kEarClassOptions)
    if ((this->*choice.option).Value()) return choice.cls;
  return kEarClassOptions.back().cls;
}

void Form_Ear::Text_Level_KeyPress(int& keyAscii) { keyAscii = platform::DigitKeyFilter(keyAscii); }

void Form_Ear::Text_Level_LostFocus() {
  if (LevelNeedsReset(platform::ToRecordText(Text_Level.Text())))
    Text_Level.SetText(QString::fromLatin1(kLowestLevelText.data(), kLowestLevelText.size()));
}

void Form_Ear::Command_Create_Click() {
  const QString name = Text_Name.Text();
  if (name.isEmpty()) return;
  const std::string hex = BuildEarHex(platform::ToRecordText(name), SelectedClass(),
                                      platform::ToRecordText(Text_Level.Text()));
  handOver_(QString::fromLatin1(hex.data(), static_cast<qsizetype>(hex.size())));
  UnloadForm();
}

void Form_Ear::Command_Cancel_Click() { UnloadForm(); }

}  // namespace ear
