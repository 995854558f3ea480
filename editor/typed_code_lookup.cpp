#include "editor/typed_code_lookup.h"

#include "editor/list_contents.h"
#include "platform/record_text.h"

namespace editor {
namespace {

constexpr int kCodeChars = 2;

template <class CodeControl>
void PadWithZeros(CodeControl& control) {
  // Bounded, so a handler that shortens the text again cannot hold us here.
  for (int step = 0; step < kCodeChars && control.Text().size() < kCodeChars; ++step)
    control.SetText(QStringLiteral("0") + control.Text());
}

void WriteCode(const QString& text, int offset, record::ItemHex& hex) {
  hex.PutHexByte(offset, platform::ToRecordText(text.left(kCodeChars)));
}

}  // namespace

void TypedCodeLookup::operator()() const {
  const QString text = list->Text();
  if (text.size() != kCodeChars) return;
  if (!completions) {
    const int code = record::PairValue(platform::ToRecordText(text));
    if (code < list->ListCount()) list->SetListIndex(code);
    return;
  }
  for (size_t i = 0; i < kBitCodes.size(); ++i) {
    if (text == QLatin1String(kBitCodes[i].data(), kBitCodes[i].size())) {
      list->SetText(QString::fromStdString((*completions)[i]));
      return;
    }
  }
}

void PadCode(platform::TextBox& box) { PadWithZeros(box); }
void PadCode(platform::ComboBox& list) { PadWithZeros(list); }

void CommitCodeBox(platform::TextBox& box, int offset, record::ItemHex& hex) {
  PadCode(box);
  WriteCode(box.Text(), offset, hex);
}

void CommitCodeList(platform::ComboBox& list, int offset, record::ItemHex& hex) {
  PadCode(list);
  WriteCode(list.Text(), offset, hex);
}

}  // namespace editor
