#include "editor/item_suffix.h"

#include "editor/reference_texts.h"

namespace editor {

ItemSuffix::ItemSuffix()
    : ReferenceWindow({.name = "ItemSuffix",
                       .caption = "Quorvelin's Item Editor - Suffix",
                       .clientWidth = 7215,
                       .clientHeight = 5595,
                       .textBoxName = "Text_Suffix",
                       .textHeight = 5235,
                       .closeTop = 5220,
                       .scrollBars = platform::TextBox::ScrollBars::Both,
                       .text = SuffixReferenceText()}),
      Text_Suffix(ReferenceText()) {}

}  // namespace editor
