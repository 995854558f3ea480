#include "editor/suggested_name.h"

namespace editor {
namespace {
// Entries of Combo_ItemUse and Combo_ShowStat.
constexpr int kItemUseGold = 11;
constexpr int kShowStatDisplayGold = 4;
}  // namespace

QString SuggestedFileName(const NameBoxes& boxes) {
  if (boxes.itemUse == kItemUseGold && boxes.showStat == kShowStatDisplayGold) {
    return "Gold " + boxes.price;
  }
  return boxes.identified != 0 ? boxes.iName : boxes.uName;
}

}  // namespace editor
