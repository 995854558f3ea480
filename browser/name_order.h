#pragma once
// The orders in which the browser lists names. Both ignore letter case, and
// names equal but for letter case keep a fixed order: that of their bytes.

#include <QString>

#include "platform/text_table.h"

namespace browser {

enum class NameOrder {
  Alphabetical,  // item files
  Natural,       // folders, as a file manager shows them: runs of digits by
                 // their value, so "Act 2" comes before "Act 10"
};

// Puts the names of a table, as the system's bytes, in the order.
void SortNames(platform::TextTable& names, NameOrder order);

// One comparison of each order, for names held as text.
bool FileNameLess(const QString& a, const QString& b);
bool FolderNameLess(const QString& a, const QString& b);

}  // namespace browser
