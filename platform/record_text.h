#pragma once

#include <QString>
#include <string>
#include <string_view>

#include "record/code_page.h"

namespace platform {

// Record characters are single bytes of the code page the item files come
// from; the controls hold Unicode text.
inline QString FromRecordText(std::string_view bytes) {
  return QString::fromStdU16String(record::FromCodePage(bytes));
}

inline std::string ToRecordText(const QString& text) {
  return record::ToCodePage(text.toStdU16String());
}

}  // namespace platform
