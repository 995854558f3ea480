#pragma once

#include "editor/reference_window.h"

namespace editor {

// The codes of the suffix byte and what each stands for. Long lines do not
// wrap: the box scrolls both ways.
class ItemSuffix : public ReferenceWindow {
 public:
  ItemSuffix();
  // Not the code box of the editor window that bears the same name.
  platform::TextBox& Text_Suffix;
};

}  // namespace editor
