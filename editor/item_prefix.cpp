#include "editor/item_prefix.h"

#include "editor/reference_texts.h"

namespace editor {

ItemPrefix::ItemPrefix()
    : ReferenceWindow({.name = "ItemPrefix",
                       .caption = "Quorvelin's Item Editor - Prefix",
                       .clientWidth = 7095,
                       .clientHeight = 5325,
                       .textBoxName = "ItemText",
                       .textHeight = 4965,
                       .closeTop = 4950,
                       .scrollBars = platform::TextBox::ScrollBars::None,
                       .text = PrefixReferenceText()}),
      ItemText(ReferenceText()) {}

}  // namespace editor
