#include "bench/plain_controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <string_view>

#include "editor/form1_design_table.h"
#include "editor/list_contents.h"
#include "platform/record_text.h"
#include "platform/twips.h"
#include "record/field_layout.h"

namespace bench {
namespace {

using record::FieldForm;
using Entries = const std::vector<std::string>& (*)();

struct ListOf {
  std::string_view field;
  Entries entries;
  Entries completions;  // bit-code lists only
};
constexpr ListOf kLists[] = {
    {"ItemUse", editor::ItemUseEntries, nullptr},
    {"Format", editor::FormatEntries, nullptr},
    {"Place", editor::PlaceEntries, nullptr},
    {"ShowStat", editor::ShowStatEntries, nullptr},
    {"GraphicCode", editor::GraphicEntries, nullptr},
    {"MagType", editor::MagTypeEntries, nullptr},
    {"ClassCode", editor::ClassCodeEntries, nullptr},
    {"Magic", editor::MagicEntries, editor::MagicCompletions},
    {"Combat", editor::CombatEntries, editor::CombatCompletions},
    {"AddDamage", editor::AddDamageEntries, editor::AddDamageCompletions},
    {"MagicType", editor::MagicTypeEntries, nullptr},
    {"Unique", editor::UniqueEntries, nullptr},
};

const ListOf& ListOfField(std::string_view field) {
  for (const ListOf& list : kLists)
    if (list.field == field) return list;
  std::abort();
}

QRect PlaceOf(std::string_view control) {
  for (const editor::ControlPlace& p : editor::Form1ControlPlaces()) {
    if (p.control == control) {
      return {platform::ToPixels(p.left), platform::ToPixels(p.top), platform::ToPixels(p.width),
              platform::ToPixels(p.height)};
    }
  }
  std::abort();
}

QWidget* MakeControl(const record::FieldSpec& field, QWidget* parent) {
  switch (field.form) {
    case FieldForm::ListIndex:
    case FieldForm::CodeEntry: {
      auto* combo = new QComboBox(parent);
      if (field.form == FieldForm::CodeEntry) {
        combo->setEditable(true);
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->setCompleter(nullptr);
      }
      combo->setMaxVisibleItems(8);
      for (const std::string& entry : ListOfField(field.field).entries())
        combo->addItem(QString::fromStdString(entry));
      combo->setCurrentIndex(-1);
      return combo;
    }
    case FieldForm::CheckBox:
      return new QCheckBox(QString::fromUtf8(field.label.data(), field.label.size()), parent);
    default: {
      auto* edit = new QLineEdit(parent);
      if (field.form == FieldForm::Name || field.form == FieldForm::HexPair)
        edit->setMaxLength(field.limit);
      return edit;
    }
  }
}

// The text a code list shows for a code: its entry or completion where it
// has one, else the code as it stands.
void ShowCode(QComboBox* combo, const ListOf& list, const std::string& pair) {
  if (list.completions) {
    for (size_t i = 0; i < editor::kBitCodes.size(); ++i) {
      if (pair == editor::kBitCodes[i]) {
        combo->setEditText(QString::fromStdString(list.completions()[i]));
        return;
      }
    }
  } else if (const int code = record::PairValue(pair); code < combo->count()) {
    combo->setCurrentIndex(code);
    return;
  }
  combo->setEditText(platform::FromRecordText(pair));
}

}  // namespace

PlainControls::PlainControls() {
  QFont font(QStringLiteral("Liberation Sans"));
  font.setPixelSize(10);
  window_.setFont(font);
  window_.resize(platform::ToPixels(7215), platform::ToPixels(5370));
  for (const record::FieldSpec& field : record::ItemFieldLayout) {
    QWidget* control = MakeControl(field, &window_);
    control->setGeometry(PlaceOf(field.control));
    controls_.push_back(control);
  }
}

PlainControls::~PlainControls() = default;

void PlainControls::Show() { window_.show(); }

void PlainControls::Set(const record::ItemHex& hex) {
  for (int row : record::ShowOrder()) {
    const record::FieldSpec& field = record::ItemFieldLayout[row];
    QWidget* control = controls_[row];
    const int byte = hex.GetByte(field.offset);
    switch (field.form) {
      case FieldForm::HexPair:
        static_cast<QLineEdit*>(control)->setText(
            platform::FromRecordText(hex.GetHexByte(field.offset)));
        break;
      case FieldForm::OneByteNumber:
        static_cast<QLineEdit*>(control)->setText(QString::number(byte));
        break;
      case FieldForm::ThreeByteNumber:
        static_cast<QLineEdit*>(control)->setText(
            QString::number(record::Read24Bit(hex, field.offset)));
        break;
      case FieldForm::Name:
        static_cast<QLineEdit*>(control)->setText(
            platform::FromRecordText(record::ReadName(hex, field.offset)));
        break;
      case FieldForm::ListIndex: {
        auto* combo = static_cast<QComboBox*>(control);
        if (byte < combo->count()) combo->setCurrentIndex(byte);
        break;
      }
      case FieldForm::CodeEntry:
        ShowCode(static_cast<QComboBox*>(control), ListOfField(field.field),
                 hex.GetHexByte(field.offset));
        break;
      case FieldForm::CheckBox:
        if (byte <= 1) static_cast<QCheckBox*>(control)->setChecked(byte == 1);
        break;
    }
  }
}

}  // namespace bench
