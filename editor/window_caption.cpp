#include "editor/form1.h"

namespace editor {

// The caption names the item: the identified name when "Identified" is
// checked, else the unidentified one, as the boxes stand.
void Form1::BindWindowCaptionRule() {
  const QString prefix = platform::kAppTitle + " - ";
  Text_uName.Change = [this, prefix] {
    if (Check_Ident.Value() == 0) SetCaption(prefix + Text_uName.Text());
  };
  Check_Ident.Click = [this, prefix] {
    SetCaption(prefix + (Check_Ident.Value() == 0 ? Text_uName.Text() : Text_iName.Text()));
  };
  Text_iName.Change = [this, prefix] {
    EasterEggCheck();
    if (Check_Ident.Value() == 1) SetCaption(prefix + Text_iName.Text());
  };
}

}  // namespace editor
