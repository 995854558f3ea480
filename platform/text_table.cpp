#include "platform/text_table.h"

#include "platform/system_path.h"

namespace platform {

TextTable::TextTable(std::string bytes, std::vector<TextSpan> spans)
    : data_(std::make_shared<Data>(Data{std::move(bytes), std::move(spans)})) {}

QString TextTable::Text(int index) const {
  const std::string_view bytes = Bytes(index);
  return PathFromSystem(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

QStringList TextTable::Texts() const {
  QStringList texts;
  texts.reserve(Count());
  for (int i = 0; i < Count(); ++i) texts.push_back(Text(i));
  return texts;
}

void TextTable::Append(std::string_view bytes) {
  if (!data_) {
    data_ = std::make_shared<Data>();
  } else if (data_.use_count() > 1) {
    data_ = std::make_shared<Data>(*data_);
  }
  data_->spans.push_back({static_cast<uint32_t>(data_->bytes.size()), static_cast<uint32_t>(bytes.size())});
  data_->bytes.append(bytes);
}

void TextTable::Append(const QString& text) {
  const QByteArray bytes = PathToSystem(text);
  Append(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
}

bool operator==(const TextTable& a, const TextTable& b) {
  if (a.Count() != b.Count()) return false;
  for (int i = 0; i < a.Count(); ++i) {
    if (a.Bytes(i) != b.Bytes(i)) return false;
  }
  return true;
}

}  // namespace platform
