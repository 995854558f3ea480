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
// "Identified" selects, made one plain file name that the dialog takes as a
// file in the folder it shows: each '/', '"' (the dialog reads quotes as a
// list of names), control character and character without bytes of its own
// becomes '_', as do leading dots (".", "..", hidden files) and a leading '~'
// (the dialog's home folders), and the name is cut at a character so that
// it holds at most 255 bytes with the extension the dialog adds. An empty
// name stays empty: there is nothing to suggest.
QString SuggestedFileName(const NameBoxes& boxes);

}  // namespace editor
