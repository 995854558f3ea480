#include "record/field_layout.h"

#include <algorithm>

namespace record {

namespace {

using F = FieldForm;

constexpr int kByteMax = 255;
constexpr int kThreeByteMax = 16777215;
constexpr int kPairChars = 2;
constexpr int kCheckMax = 1;

constexpr FieldSpec OneByte(int offset, std::string_view field,
                            std::string_view control, std::string_view label) {
  return {offset, 1, F::OneByteNumber, field, control, label, kByteMax};
}
constexpr FieldSpec ThreeByte(int offset, std::string_view field,
                              std::string_view control, std::string_view label) {
  return {offset, 3, F::ThreeByteNumber, field, control, label, kThreeByteMax};
}
constexpr FieldSpec Pair(int offset, std::string_view field,
                         std::string_view control, std::string_view label) {
  return {offset, 1, F::HexPair, field, control, label, kPairChars};
}
constexpr FieldSpec List(int offset, std::string_view field,
                         std::string_view control, std::string_view label,
                         int entries) {
  return {offset, 1, F::ListIndex, field, control, label, entries};
}
constexpr FieldSpec Code(int offset, std::string_view field,
                         std::string_view control, std::string_view label,
                         int codes) {
  return {offset, 1, F::CodeEntry, field, control, label, codes};
}
constexpr FieldSpec Check(int offset, std::string_view field,
                          std::string_view control, std::string_view label) {
  return {offset, 1, F::CheckBox, field, control, label, kCheckMax};
}
constexpr FieldSpec NameField(int offset, std::string_view field,
                              std::string_view control, std::string_view label) {
  return {offset, kNameBytes, F::Name, field, control, label, kNameMaxChars};
}

}  // namespace

const std::array<FieldSpec, kFieldCount> ItemFieldLayout = {{
    Pair(4, "ControlCode1", "Text_ControlCode1", "Control Code"),
    Pair(5, "ControlCode2", "Text_ControlCode2", "Control Code"),
    List(8, "ItemUse", "Combo_ItemUse", "Type", 14),
    Check(56, "Ident", "Check_Ident", "Identified"),
    List(60, "Format", "Combo_Format", "Format", 3),
    NameField(61, "uName", "Text_uName", "Name Unidentified"),
    NameField(125, "iName", "Text_iName", "Name Identified"),
    List(189, "Place", "Combo_Place", "Placement", 8),
    List(190, "ShowStat", "Combo_ShowStat", "Show Stats", 6),
    List(192, "GraphicCode", "Combo_Graphic", "Graphic", 168),
    ThreeByte(196, "Price", "Text_Price", "Price - Gold"),
    ThreeByte(200, "iPrice", "Text_iPrice", "Ident. Price"),
    ThreeByte(204, "DamMin", "Text_DamMin", "Damage"),
    ThreeByte(208, "DamMax", "Text_DamMax", "Damage"),
    ThreeByte(212, "AC", "Text_AC", "Armor Class"),
    Code(217, "Magic", "Combo_Magic", "Magic Ability", 9),
    Code(218, "Combat", "Combo_Combat", "Combat Ability", 9),
    Code(219, "AddDamage", "Combo_AddDamage", "Add Damage", 9),
    Code(220, "MagicType", "Combo_MagicType", "Magic Type", 45),
    List(224, "MagType", "Combo_MagType", "Spell Type", 44),
    ThreeByte(228, "CharNow", "Text_CharNow", "Charges"),
    ThreeByte(232, "ChargMax", "Text_ChargMax", "Charges"),
    OneByte(236, "DurNow", "Text_DurNow", "Duration"),
    OneByte(240, "DurMax", "Text_DurMax", "Duration"),
    ThreeByte(244, "DamP", "Text_DamP", "+Damage(%)"),
    ThreeByte(248, "ToHit", "Text_ToHit", "+ To Hit"),
    // Sits between the "+" and "%" labels on the "Armor Class" row.
    ThreeByte(252, "ACp", "Text_ACp", "+"),
    OneByte(256, "pStr", "Text_pStr", "STR"),
    OneByte(260, "pMagic", "Text_pMagic", "MAG"),
    OneByte(264, "pDex", "Text_pDex", "DEX"),
    OneByte(268, "pVit", "Text_pVit", "VIT"),
    OneByte(272, "pResFire", "Text_pResFire", "+Res Fire"),
    OneByte(276, "pResLight", "Text_pResLight", "+Res Light."),
    OneByte(280, "pResMagic", "Text_pResMagic", "+Res Magic"),
    OneByte(284, "pMana", "Text_pMana", "+ Mana"),
    OneByte(288, "pHP", "Text_pHP", "+ Hit Points"),
    ThreeByte(292, "DamP2", "Text_DamP2", "+Damage(%)"),
    OneByte(296, "SpellIncrease", "Text_SpellIncrease",
            "Absorbtion && Angel        Spell Increase"),
    OneByte(300, "pLR", "Text_pLR", "+ x0% Radius"),
    OneByte(304, "pSpellLevel", "Text_pSpellLevel", "+ Spell Level"),
    Code(308, "Unique", "Combo_Unique", "Unique Item", 90),
    ThreeByte(312, "FireDamFrom", "Text_FireDamFrom", "Fire Damage"),
    ThreeByte(316, "FireDamTo", "Text_FireDamTo", "Fire Damage"),
    ThreeByte(320, "LigFrom", "Text_LigFrom", "Lightning"),
    ThreeByte(324, "LigTo", "Text_LigTo", "Lightning"),
    Pair(332, "Prefix", "Text_Prefix", "Prefix"),
    Pair(333, "Suffix", "Text_Suffix", "Suffix"),
    // The requirement boxes share their row captions with the bonus boxes.
    OneByte(352, "ReqSTR", "Text_ReqSTR", "STR"),
    OneByte(353, "ReqMAG", "Text_ReqMAG", "MAG"),
    OneByte(354, "ReqDEX", "Text_ReqDEX", "DEX"),
    OneByte(355, "ReqVIT", "Text_ReqVIT", "VIT"),
    Check(356, "Usable", "Check_Usable", "Usable"),
    List(360, "ClassCode", "Combo_ClassCode", "Class Code", 157),
}};

const std::array<int, kFieldCount>& ShowOrder() {
  static const std::array<int, kFieldCount> order = [] {
    std::array<int, kFieldCount> rows{};
    for (int i = 0; i < kFieldCount; ++i) rows[i] = i;
    // The class code is shown (and clamped to 156) before the usable flag.
    std::swap(rows[kFieldCount - 2], rows[kFieldCount - 1]);
    return rows;
  }();
  return order;
}

const FieldSpec* FindFieldByControl(std::string_view control) {
  for (const FieldSpec& spec : ItemFieldLayout) {
    if (spec.control == control) return &spec;
  }
  return nullptr;
}

uint32_t Read24Bit(const ItemHex& hex, int offset) {
  return hex.GetByte(offset) + 256u * hex.GetByte(offset + 1) +
         65536u * hex.GetByte(offset + 2);
}

std::string ReadName(const ItemHex& hex, int start) {
  std::string name;
  for (int k = 0; k < kNameBytes; ++k) {
    const uint8_t byte = hex.GetByte(start + k);
    if (byte == 0) break;
    name.push_back(static_cast<char>(byte));
  }
  return name;
}

void WriteName(ItemHex& hex, int start, std::string_view bytes) {
  const std::string_view name = bytes.substr(0, kNameMaxChars);
  for (size_t k = 0; k < name.size(); ++k) {
    hex.PutHexByte(start + static_cast<int>(k),
                   ByteToPair(static_cast<uint8_t>(name[k])));
  }
  hex.PutHexByte(start + static_cast<int>(name.size()), ByteToPair(0));
}

}  // namespace record
