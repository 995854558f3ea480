#pragma once

#include "platform/controls.h"
#include "platform/form.h"

namespace editor {

// The About box: the program's name and version, two lines on its use and
// a button that offers the author's web site. Loaded afresh, and so
// centred, at each showing; "OK", Enter and the close box unload it.
class Form_About : public platform::Form {
 public:
  Form_About();

  void Load() override;

  platform::ImageBox Image1[2];  // the editor's icon, left and right
  platform::Label lbl_WUNA;
  platform::Label Label3;
  platform::Label Label2;
  platform::Label Label4;
  platform::CommandButton Command2;  // the author's web address
  platform::CommandButton Command1;  // "OK"
};

// Shows the About box modal; returns once it is gone.
void ShowAboutBox();

}  // namespace editor
