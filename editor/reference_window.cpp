#include "editor/reference_window.h"

#include "assets/pictures.h"
#include "platform/record_text.h"

namespace editor {

ReferenceWindow::ReferenceWindow(const ReferenceWindowDesign& design)
    : platform::Form(design.name),
      cmdClose(*this, "cmdClose", "Close"),
      text_(*this, design.textBoxName, /*multiLine=*/true) {
  SetCaption(design.caption);
  SetBorderStyle(platform::BorderStyle::FixedSingle);
  SetMinButton(false);
  SetMaxButton(false);
  SetClientSize(design.clientWidth, design.clientHeight);
  SetIcon(assets::ReferenceIcon());

  text_.Move(0, 0, design.clientWidth, design.textHeight);
  text_.SetLocked(true);
  text_.SetScrollBars(design.scrollBars);
  text_.SetText(platform::FromRecordText(design.text));
  cmdClose.Move(0, design.closeTop, design.clientWidth, design.clientHeight - design.closeTop);

  // The text has the focus on opening; Enter still closes, being the default.
  text_.SetTabIndex(0);
  cmdClose.SetTabIndex(1);
  SetDefaultButton(&cmdClose);
  cmdClose.Click = [this] { Hide(); };
}

void ReferenceWindow::Load() { platform::CenterOnScreen(*this); }

}  // namespace editor
