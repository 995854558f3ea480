#include <map>
#include <string_view>

#include "editor/form1.h"
#include "platform/record_text.h"
#include "platform/services.h"
#include "record/field_layout.h"

namespace editor {
namespace {

// The message each list and check-box field shows for a value its control
// cannot take. The class code has none: it is shown as the list's last entry.
const std::map<std::string_view, const char*>& RefusalMessages() {
  static const std::map<std::string_view, const char*> messages = {
      {"ItemUse", "Error: Item Use more than 13"},
      {"Ident", "Error: Identified more than 1"},
      {"Format", "Error: Format > 2"},
      {"Place", "Error: Placement > 7"},
      {"ShowStat", "Error: Show Status > 5"},
      {"GraphicCode", "Error: Show Graphic > 167"},
      {"MagType", "Error: Spell Type > 43"},
      {"Usable", "Error: Usable more than 1"},
  };
  return messages;
}

void Refuse(const record::FieldSpec& field) {
  platform::MsgBox(RefusalMessages().at(field.field));
}

}  // namespace

void Form1::ShowItem() {
  using record::FieldForm;
  for (int row : record::ShowOrder()) {
    const record::FieldSpec& field = record::ItemFieldLayout[row];
    platform::Control* control = fieldControls_[row];
    const int byte = ItemHex.GetByte(field.offset);
    switch (field.form) {
      case FieldForm::HexPair:
        static_cast<platform::TextBox*>(control)->SetText(
            platform::FromRecordText(ItemHex.GetHexByte(field.offset)));
        break;
      case FieldForm::CodeEntry:
        static_cast<platform::ComboBox*>(control)->SetText(
            platform::FromRecordText(ItemHex.GetHexByte(field.offset)));
        break;
      case FieldForm::OneByteNumber:
        static_cast<platform::TextBox*>(control)->SetText(QString::number(byte));
        break;
      case FieldForm::ThreeByteNumber:
        static_cast<platform::TextBox*>(control)->SetText(
            QString::number(record::Read24Bit(ItemHex, field.offset)));
        break;
      case FieldForm::Name:
        static_cast<platform::TextBox*>(control)->SetText(
            platform::FromRecordText(record::ReadName(ItemHex, field.offset)));
        break;
      case FieldForm::ListIndex: {
        auto* list = static_cast<platform::ComboBox*>(control);
        const int size = list->ListCount();
        if (byte < size) {
          list->SetListIndex(byte);
        } else if (field.field == "ClassCode") {
          list->SetListIndex(size - 1);
        } else {
          Refuse(field);
        }
        break;
      }
      case FieldForm::CheckBox:
        if (byte <= 1) {
          static_cast<platform::CheckBox*>(control)->SetValue(byte);
        } else {
          Refuse(field);
        }
        break;
    }
  }
}

}  // namespace editor
