#pragma once

#include <QString>
#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "editor/item_prefix.h"
#include "editor/item_suffix.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/services.h"
#include "record/field_layout.h"
#include "record/item_hex.h"

namespace editor {

// The editor window and start-up window. It owns the one record of the run
// and shows every field of it in a control.
class Form1 : public platform::Form {
 public:
  // The command line is the program's (platform::CommandLine), or a test's.
  explicit Form1(QString commandLine = {});
  ~Form1() override;

  void Load() override;
  void Resize() override;
  void Unload() override;

  // Copies every field of the record into its control.
  void ShowItem();
  // Runs the reader that the path's ending names and answers its outcome:
  // the record shown, "FileLenght Error" and a beep for a wrong length, a
  // message for a file that cannot be opened. A path with another ending
  // reads nothing. Start-up and the browser both open items through here.
  void OpenItemFile(const QString& path);

  // Graphic preview: the Click of Combo_Graphic (graphic_preview.cpp).
  void DrawItemPreview();

  // The browser window, created unseen at the first resize
  // (browser_link.cpp): shown by Open, unloaded before the program ends.
  void ShowBrowser();
  void UnloadBrowser();

  // Shows the ear maker modal (ear_link.cpp).
  void ShowEarMaker();

  // Save As through the dialog `Box` (save_as.cpp).
  void SaveItemAs();
  platform::SaveAsDialog Box;

  // Looks up a field control by its name ("Text_iName", "Combo_Graphic"...).
  platform::Control* FieldControl(const std::string& name) const;

  record::ItemHex ItemHex;
  // 1 while the browser is hidden because the editor was minimised.
  int BrowserHiddenByMinimise = 0;

  // Top band.
  platform::ImageBox Image1;
  platform::Toolbar Toolbar1;
  platform::PictureBox picGraphic;
  platform::Frame Frame_Req;
  platform::Frame Frame_Bonus;

  // Field controls, named as the fields they edit.
  platform::TextBox Text_ControlCode1;
  platform::TextBox Text_ControlCode2;
  platform::ComboBox Combo_ItemUse;
  platform::CheckBox Check_Ident;
  platform::ComboBox Combo_Format;
  platform::TextBox Text_uName;
  platform::TextBox Text_iName;
  platform::ComboBox Combo_Place;
  platform::ComboBox Combo_ShowStat;
  platform::ComboBox Combo_Graphic;
  platform::TextBox Text_Price;
  platform::TextBox Text_iPrice;
  platform::TextBox Text_DamMin;
  platform::TextBox Text_DamMax;
  platform::TextBox Text_AC;
  platform::ComboBox Combo_Magic;
  platform::ComboBox Combo_Combat;
  platform::ComboBox Combo_AddDamage;
  platform::ComboBox Combo_MagicType;
  platform::ComboBox Combo_MagType;
  platform::TextBox Text_CharNow;
  platform::TextBox Text_ChargMax;
  platform::TextBox Text_DurNow;
  platform::TextBox Text_DurMax;
  platform::TextBox Text_DamP;
  platform::TextBox Text_ToHit;
  platform::TextBox Text_ACp;
  platform::TextBox Text_pStr;
  platform::TextBox Text_pMagic;
  platform::TextBox Text_pDex;
  platform::TextBox Text_pVit;
  platform::TextBox Text_pResFire;
  platform::TextBox Text_pResLight;
  platform::TextBox Text_pResMagic;
  platform::TextBox Text_pMana;
  platform::TextBox Text_pHP;
  platform::TextBox Text_DamP2;
  platform::TextBox Text_SpellIncrease;
  platform::TextBox Text_pLR;
  platform::TextBox Text_pSpellLevel;
  platform::ComboBox Combo_Unique;
  platform::TextBox Text_FireDamFrom;
  platform::TextBox Text_FireDamTo;
  platform::TextBox Text_LigFrom;
  platform::TextBox Text_LigTo;
  platform::TextBox Text_Prefix;
  platform::TextBox Text_Suffix;
  platform::TextBox Text_ReqSTR;
  platform::TextBox Text_ReqMAG;
  platform::TextBox Text_ReqDEX;
  platform::TextBox Text_ReqVIT;
  platform::CheckBox Check_Usable;
  platform::ComboBox Combo_ClassCode;

  // Buttons.
  platform::CommandButton Command_Indestructible;
  platform::CommandButton Command_Prefix;
  platform::CommandButton Command_Suffix;

  // The ear maker hands a finished record over through this box.
  platform::TextBox Text_TempEar;

  // Menu bar.
  platform::Menu mnuFile;
  platform::MenuItem& mnuOpen;
  platform::MenuItem& mnuSaveAs;
  platform::MenuItem& mnuSep1;
  platform::MenuItem& mnuExit;
  platform::Menu mnuCreate;
  platform::MenuItem& mnuEar;
  platform::Menu mnuQust;
  platform::MenuItem& mnuHelp;
  platform::MenuItem& mnuUpdate;
  platform::MenuItem& mnuSep2;
  platform::MenuItem& mnuAbout;

  // The labels, by name ("Label_Price"...).
  platform::Label& LabelNamed(const std::string& name) const;

  // --- Reference windows of the "?" buttons (commands.cpp) ---
  // Loaded at their first showing and kept while hidden, so that "Close"
  // keeps their place; the close box unloads them.
  platform::FormHandle<editor::ItemPrefix> ItemPrefix{
      [] { return std::make_unique<editor::ItemPrefix>(); }};
  platform::FormHandle<editor::ItemSuffix> ItemSuffix{
      [] { return std::make_unique<editor::ItemSuffix>(); }};
  // --- end of the reference windows ---

 private:
  void BuildFrame();
  void BuildToolbar();
  void PlaceControls();
  void BuildLabels();
  void FillLists();
  void SetTabOrder();
  void Text_TempEar_Change();
  // The caption follows the name boxes and "Identified" (window_caption.cpp).
  void BindWindowCaptionRule();
  // Run by every change of the identified name, before the caption rule
  // (easter_egg.cpp).
  void EasterEggCheck();
  // Binds the handler families of the field controls (field_bindings.cpp).
  void BindFieldHandlers();
  // Binds the menus, the toolbar and the "?" buttons (commands.cpp).
  void BindCommands();

  QString commandLine_;
  std::map<std::string, platform::Control*> controls_;
  // The control of each row of the record's field layout, for ShowItem.
  std::array<platform::Control*, record::kFieldCount> fieldControls_{};
  std::map<std::string, std::unique_ptr<platform::Label>> labels_;
};

}  // namespace editor
