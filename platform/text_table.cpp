#include "platform/text_table.h"

#include "platform/system_path.h"

namespace platform {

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

TextTable::Data& TextTable::Own() {
  if (!data_) {
    data_ = std::make_shared<Data>();
  } else if (data_.use_count() > 1) {
    data_ = std::make_shared<Data>(*data_);
  }
  return *data_;
}

void TextTable::Append(std::string_view bytes) {
  Data& data = Own();
  const TextSpan span{static_cast<uint32_t>(data.bytes.Size()), static_cast<uint32_t>(bytes.size())};
  data.bytes.Append(bytes.data(), bytes.size());
  data.spans.Append(&span, sizeof span);
}

void TextTable::Append(const QString& text) {
  const QByteArray bytes = PathToSystem(text);
  Append(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
}

TextSpan* TextTable::SpansToReorder() {
  return reinterpret_cast<TextSpan*>(Own().spans.Data());
}

}  // namespace platform
