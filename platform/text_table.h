#pragma once
// A run of texts held as the system's bytes, all in one block. The browser
// lists 100,000 file names as one of these: each name costs its bytes and
// eight more, every holder shares the one block without a copy, and letting
// go of it is two frees, not one per name.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/growing_block.h"

namespace platform {

// Where one text lies in the block.
struct TextSpan {
  uint32_t start = 0;
  uint32_t size = 0;
};

class TextTable {
 public:
  int Count() const { return data_ ? static_cast<int>(data_->spans.Size() / sizeof(TextSpan)) : 0; }
  bool IsEmpty() const { return Count() == 0; }

  // The text's bytes, as the system has them; its text as PathFromSystem
  // reads them, so that it goes back to the system byte for byte.
  std::string_view Bytes(int index) const { return BytesAt(Spans()[index]); }
  QString Text(int index) const;
  QStringList Texts() const;

  // Adds a text at the end; a block that another holder shares is copied
  // first. A text goes in as PathToSystem gives it.
  void Append(std::string_view bytes);
  void Append(const QString& text);

  // For the one who builds the table: the places of its texts, to put in
  // an order of its own, and the text that a place holds.
  TextSpan* SpansToReorder();
  std::string_view BytesAt(TextSpan span) const { return {data_->bytes.Data() + span.start, span.size}; }

 private:
  struct Data {
    GrowingBlock bytes;
    GrowingBlock spans;  // TextSpan after TextSpan
  };
  const TextSpan* Spans() const { return reinterpret_cast<const TextSpan*>(data_->spans.Data()); }
  Data& Own();

  std::shared_ptr<Data> data_;
};

}  // namespace platform
