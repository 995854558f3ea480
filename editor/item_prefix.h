#pragma once

#include "editor/reference_window.h"

namespace editor {

// The codes of the prefix byte and what each stands for. Long lines wrap.
class ItemPrefix : public ReferenceWindow {
 public:
  ItemPrefix();
  platform::TextBox& ItemText;
};

}  // namespace editor
