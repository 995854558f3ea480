#pragma once

#include <QIcon>
#include <QImage>
#include <QString>
#include <functional>

#include "ear/ear_builder.h"
#include "platform/controls.h"
#include "platform/form.h"

namespace ear {

// The ear maker: a modal dialog that builds an ear item from a player's
// name, class and level and hands its record text to the editor. It keeps
// nothing between showings: Create and Cancel unload it.
class Form_Ear : public platform::Form {
 public:
  // Receives the 736 digits of the new ear; the editor takes it as its
  // record before the dialog goes.
  using HandOver = std::function<void(const QString& earHex)>;

  // img00 is the picture strip of the codes 0-49, whose cells 19, 20 and 21
  // are the three ears; icon is the editor's.
  Form_Ear(HandOver handOver, QImage img00, const QIcon& icon);

  void Load() override;

  // The class the option buttons choose.
  EarClass SelectedClass() const;

  platform::Label Label_Name;
  platform::TextBox Text_Name;
  platform::Frame Frame_Graphic;
  platform::OptionButton Option_Ear1;
  platform::OptionButton Option_Ear2;
  platform::OptionButton Option_Ear3;
  platform::PictureBox pic2;
  platform::PictureBox pic3;
  platform::PictureBox pic1;
  platform::Label Label_Level;
  platform::TextBox Text_Level;
  platform::CommandButton Command_Create;
  platform::CommandButton Command_Cancel;

 private:
  void PlaceControls();
  void SetTabOrder();
  void PaintClassPictures();
  void KeepTabStopOnSelectedOption();

  void Text_Level_KeyPress(int& keyAscii);
  void Text_Level_LostFocus();
  void Command_Create_Click();
  void Command_Cancel_Click();

  HandOver handOver_;
  QImage img00_;
};

}  // namespace ear
