#include <QKeySequence>

#include "assets/pictures.h"
#include "editor/form1.h"
#include "editor/form1_design_table.h"
#include "editor/list_contents.h"
#include "platform/services.h"

namespace editor {

using platform::CheckBox;
using platform::ComboBox;
using platform::TextBox;
using Style = platform::ComboBox::Style;

Form1::Form1(QString commandLine)
    : platform::Form("Form1"),
      Image1(*this, "Image1"),
      Toolbar1(*this, "Toolbar1"),
      picGraphic(*this, "picGraphic"),
      Frame_Req(*this, "Frame_Req", "Req"),
      Frame_Bonus(*this, "Frame_Bonus", ""),
      Text_ControlCode1(*this, "Text_ControlCode1"),
      Text_ControlCode2(*this, "Text_ControlCode2"),
      Combo_ItemUse(*this, "Combo_ItemUse", Style::DropDownList),
      Check_Ident(*this, "Check_Ident", "Identified"),
      Combo_Format(*this, "Combo_Format", Style::DropDownList),
      Text_uName(*this, "Text_uName"),
      Text_iName(*this, "Text_iName"),
      Combo_Place(*this, "Combo_Place", Style::DropDownList),
      Combo_ShowStat(*this, "Combo_ShowStat", Style::DropDownList),
      Combo_Graphic(*this, "Combo_Graphic", Style::DropDownList),
      Text_Price(*this, "Text_Price"),
      Text_iPrice(*this, "Text_iPrice"),
      Text_DamMin(*this, "Text_DamMin"),
      Text_DamMax(*this, "Text_DamMax"),
      Text_AC(*this, "Text_AC"),
      Combo_Magic(*this, "Combo_Magic", Style::DropDownCombo),
      Combo_Combat(*this, "Combo_Combat", Style::DropDownCombo),
      Combo_AddDamage(*this, "Combo_AddDamage", Style::DropDownCombo),
      Combo_MagicType(*this, "Combo_MagicType", Style::DropDownCombo),
      Combo_MagType(*this, "Combo_MagType", Style::DropDownList),
      Text_CharNow(*this, "Text_CharNow"),
      Text_ChargMax(*this, "Text_ChargMax"),
      Text_DurNow(*this, "Text_DurNow"),
      Text_DurMax(*this, "Text_DurMax"),
      Text_DamP(*this, "Text_DamP"),
      Text_ToHit(*this, "Text_ToHit"),
      Text_ACp(*this, "Text_ACp"),
      Text_pStr(*this, "Text_pStr"),
      Text_pMagic(*this, "Text_pMagic"),
      Text_pDex(*this, "Text_pDex"),
      Text_pVit(*this, "Text_pVit"),
      Text_pResFire(*this, "Text_pResFire"),
      Text_pResLight(*this, "Text_pResLight"),
      Text_pResMagic(*this, "Text_pResMagic"),
      Text_pMana(*this, "Text_pMana"),
      Text_pHP(*this, "Text_pHP"),
      Text_DamP2(*this, "Text_DamP2"),
      Text_SpellIncrease(*this, "Text_SpellIncrease"),
      Text_pLR(*this, "Text_pLR"),
      Text_pSpellLevel(*this, "Text_pSpellLevel"),
      Combo_Unique(*this, "Combo_Unique", Style::DropDownCombo),
      Text_FireDamFrom(*this, "Text_FireDamFrom"),
      Text_FireDamTo(*this, "Text_FireDamTo"),
      Text_LigFrom(*this, "Text_LigFrom"),
      Text_LigTo(*this, "Text_LigTo"),
      Text_Prefix(*this, "Text_Prefix"),
      Text_Suffix(*this, "Text_Suffix"),
      Text_ReqSTR(*this, "Text_ReqSTR"),
      Text_ReqMAG(*this, "Text_ReqMAG"),
      Text_ReqDEX(*this, "Text_ReqDEX"),
      Text_ReqVIT(*this, "Text_ReqVIT"),
      Check_Usable(*this, "Check_Usable", "Usable"),
      Combo_ClassCode(*this, "Combo_ClassCode", Style::DropDownList),
      Command_Indestructible(*this, "Command_Indestructible", "Indestructible"),
      Command_Prefix(*this, "Command_Prefix", "?"),
      Command_Suffix(*this, "Command_Suffix", "?"),
      Text_TempEar(*this, "Text_TempEar"),
      mnuFile(*this, "mnuFile", "&File"),
      mnuOpen(mnuFile.AddItem("mnuOpen", "&Open", QKeySequence(Qt::CTRL | Qt::Key_O))),
      mnuSaveAs(mnuFile.AddItem("mnuSaveAs", "Save &As", QKeySequence(Qt::CTRL | Qt::Key_A))),
      mnuSep1(mnuFile.AddItem("mnuSep1", "-")),
      mnuExit(mnuFile.AddItem("mnuExit", "E&xit")),
      mnuCreate(*this, "mnuCreate", "&Create"),
      mnuEar(mnuCreate.AddItem("mnuEar", "&Ear", QKeySequence(Qt::CTRL | Qt::Key_E))),
      mnuQust(*this, "mnuQust", "&?"),
      mnuHelp(mnuQust.AddItem("mnuHelp", "&Help   F1")),
      mnuUpdate(mnuQust.AddItem("mnuUpdate", "Check for &Update")),
      mnuSep2(mnuQust.AddItem("mnuSep2", "-")),
      mnuAbout(mnuQust.AddItem("mnuAbout", "&About")),
      commandLine_(std::move(commandLine)) {
  for (platform::Control* c : std::initializer_list<platform::Control*>{
           &Image1, &Toolbar1, &picGraphic, &Frame_Req, &Frame_Bonus,
           &Text_ControlCode1, &Text_ControlCode2, &Combo_ItemUse, &Check_Ident,
           &Combo_Format, &Text_uName, &Text_iName, &Combo_Place, &Combo_ShowStat,
           &Combo_Graphic, &Text_Price, &Text_iPrice, &Text_DamMin, &Text_DamMax,
           &Text_AC, &Combo_Magic, &Combo_Combat, &Combo_AddDamage, &Combo_MagicType,
           &Combo_MagType, &Text_CharNow, &Text_ChargMax, &Text_DurNow, &Text_DurMax,
           &Text_DamP, &Text_ToHit, &Text_ACp, &Text_pStr, &Text_pMagic, &Text_pDex,
           &Text_pVit, &Text_pResFire, &Text_pResLight, &Text_pResMagic, &Text_pMana,
           &Text_pHP, &Text_DamP2, &Text_SpellIncrease, &Text_pLR, &Text_pSpellLevel,
           &Combo_Unique, &Text_FireDamFrom, &Text_FireDamTo, &Text_LigFrom,
           &Text_LigTo, &Text_Prefix, &Text_Suffix, &Text_ReqSTR, &Text_ReqMAG,
           &Text_ReqDEX, &Text_ReqVIT, &Check_Usable, &Combo_ClassCode,
           &Command_Indestructible, &Command_Prefix, &Command_Suffix, &Text_TempEar}) {
    controls_[c->Name().toStdString()] = c;
  }
  for (size_t row = 0; row < record::ItemFieldLayout.size(); ++row)
    fieldControls_[row] = FieldControl(std::string(record::ItemFieldLayout[row].control));
  BuildFrame();
  BuildToolbar();
  PlaceControls();
  BuildLabels();
  FillLists();
  SetTabOrder();
  Text_TempEar.Change = [this] { Text_TempEar_Change(); };
  Combo_Graphic.Click = [this] { DrawItemPreview(); };
  BindWindowCaptionRule();
  BindFieldHandlers();
  BindCommands();
}

Form1::~Form1() = default;

platform::Control* Form1::FieldControl(const std::string& name) const {
  auto it = controls_.find(name);
  return it == controls_.end() ? nullptr : it->second;
}

platform::Label& Form1::LabelNamed(const std::string& name) const {
  return *labels_.at(name);
}

void Form1::BuildFrame() {
  SetCaption(platform::kAppTitle);
  SetClientSize(7215, 5370);
  SetBorderStyle(platform::BorderStyle::FixedSingle);
  SetMinButton(true);
  SetMaxButton(false);
  SetIcon(assets::EditorIcon());

  Image1.SetPicture(assets::TitleBanner());
  Image1.SetBorder(true);
  picGraphic.SetBackColor(Qt::black);
  picGraphic.Cls();

  for (TextBox* box : {&Text_Prefix, &Text_Suffix, &Text_ControlCode1, &Text_ControlCode2})
    box->SetMaxLength(2);
  Text_iName.SetMaxLength(63);
  Text_uName.SetMaxLength(63);
  Text_TempEar.SetText("Text1");
  Text_TempEar.SetTabStop(false);
}

void Form1::BuildToolbar() {
  using platform::Toolbar;
  struct ToolbarButton {
    Toolbar::ButtonStyle style;
    const char* key;
    const char* toolTip;
    int image;  // in the editor's toolbar images, 0 for a separator
  };
  static constexpr ToolbarButton kButtons[] = {
      {Toolbar::ButtonStyle::Button, "Open", "Open", 4},
      {Toolbar::ButtonStyle::Button, "Save", "Save As", 6},
      {Toolbar::ButtonStyle::Separator, "", "", 0},
      {Toolbar::ButtonStyle::Button, "Ear", "Create Ear", 2},
      {Toolbar::ButtonStyle::Separator, "", "", 0},
      {Toolbar::ButtonStyle::Button, "Update", "Check for Update", 7},
      {Toolbar::ButtonStyle::Button, "About", "About", 5},
      {Toolbar::ButtonStyle::Button, "Help", "Help", 3},
      {Toolbar::ButtonStyle::Separator, "", "", 0},
      {Toolbar::ButtonStyle::Button, "Exit", "Exit", 1},
  };
  for (const ToolbarButton& b : kButtons) {
    Toolbar1.AddButton({b.style, b.key, b.toolTip,
                        b.image ? assets::EditorToolbarImage(b.image) : QIcon()});
  }
}

void Form1::PlaceControls() {
  for (const ControlPlace& place : Form1ControlPlaces()) {
    FieldControl(std::string(place.control))
        ->Move(place.left, place.top, place.width, place.height);
  }
}

void Form1::BuildLabels() {
  for (const LabelDesign& design : Form1Labels()) {
    auto label = std::make_unique<platform::Label>(
        *this, QString::fromUtf8(design.name.data(), design.name.size()),
        QString::fromUtf8(design.caption.data(), design.caption.size()));
    label->Move(design.left, design.top, design.width, design.height);
    if (design.centred) label->SetAlignment(platform::Label::Alignment::Center);
    labels_[std::string(design.name)] = std::move(label);
  }
}

void Form1::FillLists() {
  struct ListFill {
    ComboBox* list;
    const std::vector<std::string>& entries;
  };
  const ListFill fills[] = {
      {&Combo_ItemUse, ItemUseEntries()},     {&Combo_Format, FormatEntries()},
      {&Combo_Place, PlaceEntries()},         {&Combo_ShowStat, ShowStatEntries()},
      {&Combo_Graphic, GraphicEntries()},     {&Combo_MagType, MagTypeEntries()},
      {&Combo_ClassCode, ClassCodeEntries()}, {&Combo_Magic, MagicEntries()},
      {&Combo_Combat, CombatEntries()},       {&Combo_AddDamage, AddDamageEntries()},
      {&Combo_MagicType, MagicTypeEntries()}, {&Combo_Unique, UniqueEntries()},
  };
  for (const ListFill& fill : fills) {
    QStringList entries;
    for (const std::string& entry : fill.entries) entries << QString::fromStdString(entry);
    fill.list->AddItems(entries);
  }
}

void Form1::SetTabOrder() {
  int index = 0;
  for (std::string_view name : Form1TabOrderHead())
    FieldControl(std::string(name))->SetTabIndex(index++);
  for (const ControlPlace& place : Form1ControlPlaces()) {
    platform::Control* control = FieldControl(std::string(place.control));
    bool inHead = false;
    for (std::string_view name : Form1TabOrderHead()) inHead = inHead || name == place.control;
    if (!inHead) control->SetTabIndex(index++);
  }
}

}  // namespace editor
