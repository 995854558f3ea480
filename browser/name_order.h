#pragma once
// The orders in which the browser lists names. Both ignore letter case, and
// names equal but for letter case keep a fixed order: that of their bytes.

#include <QString>
#include <string>
#include <vector>

#include "platform/text_table.h"

namespace browser {

enum class NameOrder {
  Alphabetical,  // item files
  Natural,       // folders, as a file manager shows them: runs of digits by
                 // their value, so "Act 2" comes before "Act 10"
};

// The names that the spans place in bytes (as the system has them), sorted:
// a table that takes the block over.
platform::TextTable SortNames(std::string bytes, std::vector<platform::TextSpan> names,
                              NameOrder order);

// One comparison of each order, for names held as text.
bool FileNameLess(const QString& a, const QString& b);
bool FolderNameLess(const QString& a, const QString& b);

}  // namespace browser
