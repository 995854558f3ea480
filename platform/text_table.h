#pragma once
// A run of texts held as the system's bytes, all in one block. The browser
// lists 100,000 file names as one of these: each name costs its bytes and
// eight more, every holder shares the one block without a copy, and letting
// go of it is two frees, not one per name.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Where one text lies in the block.
struct TextSpan {
  uint32_t start = 0;
  uint32_t size = 0;
};

class TextTable {
 public:
  TextTable() = default;
  // Takes the block and the places of its texts, in their order.
  TextTable(std::string bytes, std::vector<TextSpan> spans);

  int Count() const { return data_ ? static_cast<int>(data_->spans.size()) : 0; }
  bool IsEmpty() const { return Count() == 0; }

  // The text's bytes, as the system has them; its text as PathFromSystem
  // reads them, so that it goes back to the system byte for byte.
  std::string_view Bytes(int index) const {
    const TextSpan& span = data_->spans[static_cast<size_t>(index)];
    return {data_->bytes.data() + span.start, span.size};
  }
  QString Text(int index) const;
  QStringList Texts() const;

  // Adds a text at the end; a block that another holder shares is copied
  // first. A text goes in as PathToSystem gives it.
  void Append(std::string_view bytes);
  void Append(const QString& text);

  friend bool operator==(const TextTable& a, const TextTable& b);

 private:
  struct Data {
    std::string bytes;
    std::vector<TextSpan> spans;
  };
  std::shared_ptr<Data> data_;
};

}  // namespace platform
