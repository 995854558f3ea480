#include "editor/form1_design_table.h"

namespace editor {
namespace {

constexpr int kBox = 285;
constexpr int kList = 315;
constexpr int kLabel = 255;

constexpr ControlPlace kPlaces[] = {
    // Top band.
    {"Image1", 0, 0, 7230, 480},
    {"Toolbar1", 0, 450, 2895, 390},
    {"picGraphic", 4515, 465, 915, 1335},
    {"Frame_Req", 5925, 495, 615, 1365},
    {"Frame_Bonus", 6600, 495, 615, 1365},
    {"Text_ReqSTR", 5985, 690, 495, kBox},
    {"Text_ReqMAG", 5985, 975, 495, kBox},
    {"Text_ReqDEX", 5985, 1260, 495, kBox},
    {"Text_ReqVIT", 5985, 1545, 495, kBox},
    {"Text_pStr", 6660, 690, 495, kBox},
    {"Text_pMagic", 6660, 975, 495, kBox},
    {"Text_pDex", 6660, 1260, 495, kBox},
    {"Text_pVit", 6660, 1545, 495, kBox},
    {"Check_Usable", 5640, 1920, 975, kLabel},
    // Field rows, from the top.
    {"Text_iName", 1440, 870, 3015, kBox},
    {"Text_uName", 1440, 1155, 3015, kBox},
    {"Combo_Format", 510, 1440, 855, kList},
    {"Combo_Place", 2190, 1440, 1335, kList},
    {"Check_Ident", 3555, 1485, 975, kLabel},
    {"Combo_ItemUse", 480, 1800, 1215, kList},
    {"Combo_Graphic", 2520, 1800, 2655, kList},
    {"Combo_ShowStat", 960, 2115, 1695, kList},
    {"Combo_MagType", 3600, 2115, 1455, kList},
    {"Text_pResFire", 6240, 2250, 495, kBox},
    {"Text_Price", 960, 2430, 855, kBox},
    {"Text_DurNow", 2640, 2430, 495, kBox},
    {"Text_DurMax", 3240, 2430, 495, kBox},
    {"Command_Indestructible", 3750, 2430, 1095, 270},
    {"Text_pResLight", 6240, 2535, 495, kBox},
    {"Text_iPrice", 960, 2715, 855, kBox},
    {"Text_DamMin", 2880, 2715, 855, kBox},
    {"Text_DamMax", 3840, 2715, 855, kBox},
    {"Text_pResMagic", 6240, 2820, 495, kBox},
    {"Text_ToHit", 960, 3000, 855, kBox},
    {"Text_DamP", 2880, 3000, 855, kBox},
    {"Text_DamP2", 3840, 3000, 855, kBox},
    {"Text_SpellIncrease", 6480, 3225, 495, kBox},
    {"Text_pSpellLevel", 960, 3285, 495, kBox},
    {"Text_FireDamFrom", 2880, 3285, 855, kBox},
    {"Text_FireDamTo", 3840, 3285, 855, kBox},
    {"Text_pHP", 960, 3570, 495, kBox},
    {"Text_LigFrom", 2880, 3570, 855, kBox},
    {"Text_LigTo", 3840, 3570, 855, kBox},
    {"Text_Prefix", 5205, 3645, 375, kBox},
    {"Command_Prefix", 5580, 3645, 375, kBox},
    {"Text_Suffix", 6465, 3645, 375, kBox},
    {"Command_Suffix", 6840, 3645, 375, kBox},
    {"Text_pMana", 960, 3855, 495, kBox},
    {"Text_AC", 2880, 3855, 855, kBox},
    {"Text_ACp", 3840, 3855, 855, kBox},
    {"Text_ControlCode1", 6120, 4050, 375, kBox},
    {"Text_ControlCode2", 6600, 4050, 375, kBox},
    {"Text_pLR", 960, 4140, 495, kBox},
    {"Text_CharNow", 2880, 4140, 855, kBox},
    {"Text_ChargMax", 3840, 4140, 855, kBox},
    {"Combo_Unique", 960, 4425, 2415, kList},
    {"Combo_Combat", 4440, 4425, 2790, kList},
    {"Combo_Magic", 960, 4740, 2415, kList},
    {"Combo_AddDamage", 4440, 4740, 2790, kList},
    {"Combo_MagicType", 960, 5055, 2415, kList},
    {"Combo_ClassCode", 4215, 5055, 3015, kList},
    // Out of sight: the ear hand-over box.
    {"Text_TempEar", -300, -300, 150, kBox},
};

// Labels are 45 twips below their row's boxes; widths reach to the next
// control of the row.
constexpr LabelDesign kLabels[] = {
    {"Label_iName", "Name Identified", 0, 915, 1425, kLabel},
    {"Label_uName", "Name Unidentified", 0, 1200, 1425, kLabel},
    {"Label_Format", "Format", 0, 1485, 495, kLabel},
    {"Label_Place", "Placement", 1410, 1485, 765, kLabel},
    {"Label_ItemUse", "Type", 0, 1845, 465, kLabel},
    {"Label_Graphic", "Graphic", 1800, 1845, 705, kLabel, true},
    {"Label_ShowStat", "Show Stats", 0, 2160, 945, kLabel},
    {"Label_MagType", "Spell Type", 2760, 2160, 825, kLabel},
    {"Label_pResFire", "+Res Fire", 5280, 2295, 945, kLabel},
    {"Label_Price", "Price - Gold", 0, 2475, 945, kLabel},
    {"Label_Dur", "Duration", 1920, 2475, 705, kLabel},
    {"Label_pResLight", "+Res Light.", 5280, 2580, 945, kLabel},
    {"Label_iPrice", "Ident. Price", 0, 2760, 945, kLabel},
    {"Label_Damage", "Damage", 1920, 2760, 945, kLabel},
    {"Label_pResMagic", "+Res Magic", 5280, 2865, 945, kLabel},
    {"lblToHit", "+ To Hit", 0, 3045, 945, kLabel},
    {"Label_pDamage", "+Damage(%)", 1830, 3045, 930, kLabel},
    {"Label_1", "1", 2775, 3045, 105, kLabel},
    {"Label_2", "2", 3735, 3045, 105, kLabel},
    {"Label_SpellIncrease", "Absorbtion && Angel        Spell Increase", 5040, 3165, 1335, 375},
    {"Label_pSpellLevel", "+ Spell Level", 0, 3330, 945, kLabel},
    {"Label_FireDam", "Fire Damage", 1920, 3330, 945, kLabel},
    {"Label_pHP", "+ Hit Points", 0, 3615, 945, kLabel},
    {"Label_Lightning", "Lightning", 1920, 3615, 945, kLabel},
    {"Label_Prefix", "Prefix", 4770, 3690, 420, kLabel},
    {"Label_Suffix", "Suffix", 6030, 3690, 420, kLabel},
    {"Label_pMana", "+ Mana", 0, 3900, 945, kLabel},
    {"Label_AC", "Armor Class", 1920, 3900, 945, kLabel},
    {"Label_Plus", "+", 3735, 3900, 105, kLabel},
    {"Label_Procent", "%", 4680, 3900, 165, kLabel},
    {"Label_ControlCode", "Control Code", 5100, 4095, 1005, kLabel},
    {"Label_pLR", "+ x0% Radius", 0, 4185, 945, kLabel},
    {"Label_Charges", "Charges", 1920, 4185, 945, kLabel},
    {"Label_Unique", "Unique Item", 0, 4470, 945, kLabel},
    {"Label_Combat", "Combat Ability", 3375, 4470, 1050, kLabel},
    {"Label_Magic", "Magic Ability", 0, 4785, 945, kLabel},
    {"Label_AddDamage", "Add Damage", 3375, 4785, 1050, kLabel},
    {"Label_MagicType", "Magic Type", 0, 5100, 945, kLabel},
    {"Label_ClassCode", "Class Code", 3375, 5100, 825, kLabel},
    // Row captions of the requirement and bonus boxes, left of the frames.
    {"Label_STR", "STR", 5520, 735, 390, kLabel},
    {"Label_MAG", "MAG", 5520, 1020, 390, kLabel},
    {"Label_DEX", "DEX", 5520, 1305, 390, kLabel},
    {"Label_VIT", "VIT", 5520, 1590, 390, kLabel},
    // Title of the uncaptioned bonus frame, over its top edge.
    {"Label_Bonus", "Bonus", 6645, 450, 495, 210},
};

constexpr std::string_view kTabOrderHead[] = {
    "Text_iName",    "Text_uName",    "Combo_Format", "Combo_Place",
    "Check_Ident",   "Combo_ItemUse", "Combo_Graphic", "Combo_ShowStat",
    "Combo_MagType", "Text_Price",    "Text_iPrice",
};

}  // namespace

std::span<const ControlPlace> Form1ControlPlaces() { return kPlaces; }
std::span<const LabelDesign> Form1Labels() { return kLabels; }
std::span<const std::string_view> Form1TabOrderHead() { return kTabOrderHead; }

}  // namespace editor
