#pragma once
// The floor of the ShowItem figure: the editor's 53 field controls as plain
// Qt widgets, with the editor's font, places and list entries, and nothing
// bound to them. Set() puts a record into them with one plain setter per
// control, so that they end up showing what the editor shows for the same
// record.

#include <QWidget>
#include <vector>

#include "record/item_hex.h"

namespace bench {

class PlainControls {
 public:
  PlainControls();
  ~PlainControls();
  PlainControls(const PlainControls&) = delete;
  PlainControls& operator=(const PlainControls&) = delete;

  void Show();
  void Set(const record::ItemHex& hex);

 private:
  QWidget window_;
  std::vector<QWidget*> controls_;  // by row of the record's field layout
};

}  // namespace bench
