#include <QString>
#include <array>
#include <string_view>

#include "editor/form1.h"
#include "editor/list_contents.h"
#include "editor/number_commit.h"
#include "platform/record_text.h"
#include "editor/typed_code_lookup.h"
#include "platform/digit_key_filter.h"
#include "record/field_layout.h"

// Every field control is bound here, one handler family per form of field,
// from the record's field layout and the small tables beside it.
namespace editor {
namespace {

using platform::CheckBox;
using platform::ComboBox;
using platform::TextBox;
using record::FieldForm;

// The bit-code lists complete a typed code to a text of their own; the other
// code lists choose the entry whose index is the code.
struct CodeCompletions {
  std::string_view field;
  const std::vector<std::string>& (*texts)();
};
constexpr std::array<CodeCompletions, 3> kCodeCompletions = {{
    {"Magic", MagicCompletions},
    {"Combat", CombatCompletions},
    {"AddDamage", AddDamageCompletions},
}};

const std::vector<std::string>* CompletionsOf(std::string_view field) {
  for (const CodeCompletions& c : kCodeCompletions) {
    if (c.field == field) return &c.texts();
  }
  return nullptr;
}

// "Identified" writes its byte only on leaving the box: its Click belongs to
// the caption. "Usable" writes at each click.
enum class WriteOn { Click, LostFocus };
struct CheckBoxWrite {
  std::string_view field;
  WriteOn event;
};
constexpr std::array<CheckBoxWrite, 2> kCheckBoxWrites = {{
    {"Ident", WriteOn::LostFocus},
    {"Usable", WriteOn::Click},
}};

WriteOn CheckBoxWriteOf(std::string_view field) {
  for (const CheckBoxWrite& w : kCheckBoxWrites) {
    if (w.field == field) return w.event;
  }
  return WriteOn::Click;
}

// The caption of the price box's label, by the index of "Show Stats".
constexpr std::array<const char*, 6> kPriceCaptions = {
    "UnI. Price", "UnI. Price", "UnI. Price", "UnI. Price", "Gold", "Ear Level"};

// A list index as upper-case hex digits without leading zeros. No choice (-1)
// gives "FFFF", which PutHexByte ignores, so the byte stays as it was.
std::string IndexDigits(int index) {
  return QString::number(index & 0xFFFF, 16).toUpper().toStdString();
}

void FilterDigits(int& keyAscii) { keyAscii = platform::DigitKeyFilter(keyAscii); }

}  // namespace

void Form1::BindFieldHandlers() {
  for (const record::FieldSpec& field : record::ItemFieldLayout) {
    platform::Control* control = FieldControl(std::string(field.control));
    const int offset = field.offset;
    switch (field.form) {
      case FieldForm::OneByteNumber: {
        auto* box = static_cast<TextBox*>(control);
        box->KeyPress = FilterDigits;
        box->LostFocus = [this, box, offset] { CommitByteBox(*box, offset, ItemHex); };
        break;
      }
      case FieldForm::ThreeByteNumber: {
        auto* box = static_cast<TextBox*>(control);
        box->KeyPress = FilterDigits;
        box->LostFocus = [this, box, offset] { Commit24BitBox(*box, offset, ItemHex); };
        break;
      }
      case FieldForm::HexPair: {
        auto* box = static_cast<TextBox*>(control);
        box->LostFocus = [this, box, offset] { CommitCodeBox(*box, offset, ItemHex); };
        break;
      }
      case FieldForm::CodeEntry: {
        auto* list = static_cast<ComboBox*>(control);
        list->Change = TypedCodeLookup{list, CompletionsOf(field.field)};
        list->LostFocus = [this, list, offset] { CommitCodeList(*list, offset, ItemHex); };
        break;
      }
      case FieldForm::ListIndex: {
        // The graphic list's Click draws the preview and is bound with it.
        if (field.field == "GraphicCode") break;
        auto* list = static_cast<ComboBox*>(control);
        const bool relabelsPrice = field.field == "ShowStat";
        list->Click = [this, list, offset, relabelsPrice] {
          const int index = list->ListIndex();
          ItemHex.PutHexByte(offset, IndexDigits(index));
          if (relabelsPrice && index >= 0 && index < static_cast<int>(kPriceCaptions.size()))
            LabelNamed("Label_Price").SetCaption(kPriceCaptions[index]);
        };
        break;
      }
      case FieldForm::CheckBox: {
        auto* box = static_cast<CheckBox*>(control);
        auto write = [this, box, offset] {
          ItemHex.PutHexByte(offset, box->Value() == 0 ? "00" : "01");
        };
        if (CheckBoxWriteOf(field.field) == WriteOn::LostFocus) {
          box->LostFocus = write;
        } else {
          box->Click = write;
        }
        break;
      }
      case FieldForm::Name: {
        // The Change handlers of the name boxes are the caption's.
        auto* box = static_cast<TextBox*>(control);
        box->LostFocus = [this, box, offset] {
          record::WriteName(ItemHex, offset, platform::ToRecordText(box->Text()));
        };
        break;
      }
    }
  }

  // Indestructible: both durations at their highest, whatever the item.
  Command_Indestructible.Click = [this] {
    static constexpr std::array<std::string_view, 2> kDurations = {"Text_DurNow", "Text_DurMax"};
    for (std::string_view name : kDurations)
      static_cast<TextBox*>(FieldControl(std::string(name)))->SetText(QStringLiteral("255"));
    for (std::string_view name : kDurations)
      ItemHex.PutHexByte(record::FindFieldByControl(name)->offset, "FF");
  };
}

}  // namespace editor
