#pragma once

#include <QString>
#include <string>

#include "platform/controls.h"
#include "platform/form.h"

namespace editor {

// How one reference window is laid out, in twips: a locked text box that
// fills the window above a "Close" button along its bottom.
struct ReferenceWindowDesign {
  QString name;
  QString caption;
  int clientWidth;
  int clientHeight;
  QString textBoxName;
  int textHeight;
  int closeTop;
  platform::TextBox::ScrollBars scrollBars;
  const std::string& text;
};

// A read-only reference text: the user can scroll, select and copy it but
// not change it. "Close" and Enter hide the window, which keeps its place,
// scroll position and selection for the next showing; the close box unloads
// it, so that the next showing loads it afresh and centres it again.
class ReferenceWindow : public platform::Form {
 public:
  void Load() override;

  platform::TextBox& ReferenceText() { return text_; }
  platform::CommandButton cmdClose;

 protected:
  explicit ReferenceWindow(const ReferenceWindowDesign& design);

 private:
  platform::TextBox text_;
};

}  // namespace editor
