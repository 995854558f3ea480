#include <QApplication>
#include <QPalette>

#include "ear/ear_class_options.h"
#include "ear/form_ear.h"

// The dialog's design: captions, places and sizes in twips, tab order.
namespace ear {

Form_Ear::Form_Ear(HandOver handOver, QImage img00, const QIcon& icon)
    : platform::Form(QStringLiteral("Form_Ear")),
      Label_Name(*this, QStringLiteral("Label_Name"), QStringLiteral("Name of ear's player")),
      Text_Name(*this, QStringLiteral("Text_Name")),
      Frame_Graphic(*this, QStringLiteral("Frame_Graphic"), QStringLiteral("Graphic")),
      Option_Ear1(Frame_Graphic, QStringLiteral("Option_Ear1"), QStringLiteral("Warror")),
      Option_Ear2(Frame_Graphic, QStringLiteral("Option_Ear2"), QStringLiteral("Rogue")),
      Option_Ear3(Frame_Graphic, QStringLiteral("Option_Ear3"), QStringLiteral("Sorcerer")),
      pic2(Frame_Graphic, QStringLiteral("pic2")),
      pic3(Frame_Graphic, QStringLiteral("pic3")),
      pic1(Frame_Graphic, QStringLiteral("pic1")),
      Label_Level(*this, QStringLiteral("Label_Level"), QStringLiteral("Level")),
      Text_Level(*this, QStringLiteral("Text_Level")),
      Command_Create(*this, QStringLiteral("Command_Create"), QStringLiteral("Create Ear")),
      Command_Cancel(*this, QStringLiteral("Command_Cancel"), QStringLiteral("Cancel")),
      handOver_(std::move(handOver)),
      img00_(std::move(img00)) {
  SetCaption(QStringLiteral("Create Ear"));
  SetClientSize(3015, 2415);
  SetBorderStyle(platform::BorderStyle::FixedToolWindow);
  SetMinButton(false);
  SetMaxButton(false);
  SetShowInTaskbar(false);
  SetIcon(icon);

  PlaceControls();
  Text_Name.SetMaxLength(kMaxNameLength);
  Text_Level.SetMaxLength(kMaxLevelLength);
  Text_Level.SetText(QString::fromLatin1(kLowestLevelText.data(), kLowestLevelText.size()));

  // The boxes keep the ears painted at load, in the system's window colours.
  // They are stops of the tab order, after the buttons.
  const QPalette palette = QApplication::palette();
  for (const EarClassOption& choice : kEarClassOptions) {
    platform::PictureBox& picture = this->*choice.picture;
    picture.SetBackColor(palette.color(QPalette::Base));
    picture.SetBorder(true);
    picture.Widget()->setFocusPolicy(Qt::StrongFocus);
  }
  for (const EarClassOption& choice : kEarClassOptions)
    (this->*choice.option).Click = [this] { KeepTabStopOnSelectedOption(); };
  Option_Ear1.SetValue(true);
  KeepTabStopOnSelectedOption();
  SetTabOrder();

  Text_Level.KeyPress = [this](int& keyAscii) { Text_Level_KeyPress(keyAscii); };
  Text_Level.LostFocus = [this] { Text_Level_LostFocus(); };
  Command_Create.Click = [this] { Command_Create_Click(); };
  Command_Cancel.Click = [this] { Command_Cancel_Click(); };
}

// The six controls of the frame are placed relative to it.
void Form_Ear::PlaceControls() {
  const struct {
    platform::Control* control;
    int left, top, width, height;
  } places[] = {
      {&Label_Name, 120, 0, 1575, 255},
      {&Text_Name, 0, 240, 3015, 285},
      {&Frame_Graphic, 0, 540, 3015, 975},
      {&Option_Ear1, 120, 240, 855, 255},
      {&Option_Ear2, 1080, 240, 855, 255},
      {&Option_Ear3, 2040, 240, 930, 255},
      {&pic2, 360, 480, 420, 420},
      {&pic3, 1320, 480, 420, 420},
      {&pic1, 2280, 480, 420, 420},
      {&Label_Level, 840, 1710, 495, 255},
      {&Text_Level, 1320, 1680, 495, 285},
      {&Command_Create, 0, 2040, 1455, 375},
      {&Command_Cancel, 1560, 2040, 1455, 375},
  };
  for (const auto& p : places) p.control->Move(p.left, p.top, p.width, p.height);
}

// The options are one stop of the tab order: the selected one.
void Form_Ear::KeepTabStopOnSelectedOption() {
  for (const EarClassOption& choice : kEarClassOptions)
    (this->*choice.option).SetTabStop((this->*choice.option).Value());
}

// Text_Name has the focus when the dialog opens; the picture boxes come last.
void Form_Ear::SetTabOrder() {
  platform::Control* const order[] = {&Text_Name,      &Option_Ear1,    &Option_Ear2, &Option_Ear3,
                                      &Text_Level,     &Command_Create, &Command_Cancel,
                                      &pic1,           &pic2,           &pic3};
  int index = 0;
  for (platform::Control* control : order) control->SetTabIndex(index++);
}

}  // namespace ear
