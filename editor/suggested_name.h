#pragma once

#include <QString>

namespace editor {

// The boxes of the editor window that the name offered by Save As comes
// from, as they stand on the screen (a name still being typed counts).
struct NameBoxes {
  int itemUse;     // Combo_ItemUse.ListIndex()
  int showStat;    // Combo_ShowStat.ListIndex()
  int identified;  // Check_Ident.Value()
  QString price;   // Text_Price
  QString iName;   // Text_iName
  QString uName;   // Text_uName
};

// "Gold " and the price for gold that shows its amount, else the name that
// "Identified" selects. Offered unchanged, even when empty.
QString SuggestedFileName(const NameBoxes& boxes);

}  // namespace editor
