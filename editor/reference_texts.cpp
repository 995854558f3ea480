#include "editor/reference_texts.h"

#include <span>
#include <string_view>

namespace editor {
namespace {

// One line of a reference text. A row without a code continues the line
// above it and is indented instead.
struct ReferenceRow {
  std::string_view code;
  std::string_view rest;
};

constexpr std::string_view kContinuationIndent = "     ";
constexpr std::string_view kLineEnd = "\r\n";

// What can be typed into the Prefix box.
constexpr ReferenceRow kPrefixRows[] = {
    {"FF", "None"},
    {"00", "+ %To Hit : Bronze 1/5 - Iron 6/10 - Steel 11/15 - Silver 16/20 - Gold 21/30 - Platinium 31/40"},
    {"", "- Mithril 41/60 - Meteoric 61/80 - Weird 81/100 - Strange 101/120"},
    {"01", "- %To Hit : Brass 1/5 - Tin 6/10"},
    {"02", "+ %Dammage : Jagged 20/35 - Deadly 36/50 - Heavy 51/65 - Vicious 66/80 - Brutal 81/95"},
    {"", "- Massive 96/110 - Savage 111/125- Ruthless 126/150 - Merciless 151/175"},
    {"03", "- %Dammage : Weak 25/49 - Bent 50/75 - Useless 100"},
    {"04", "+ %To Hit, %Dammage : Sharp 1/5,20/65 - Fine 6/10,36/50 - Warrior's 11/15,51/65"},
    {"", "- Soldier's 16/20,66/80 - Lord's 21/30,81/95 - Knight's 31/40,96/110 - Master's 41/50,111/125"},
    {"", "- Champion's 51/75,126/150 - King's 76/100,151/175"},
    {"05", "- %To Hit, %Dammage : Dull 1/5,25/49 - Clumsy 6/10,50/75"},
    {"06", "+ %AC : Fine 20/30 - Strong 31/40 - Grand 41/55 - Valiant 56/70 - Glorious 71/90"},
    {"", "- Blessed 91/110 - Saintly 111/130 - Awesome 131/150 - Holy 151/170 - Godly 171/200"},
    {"07", "- %AC : Rusted 25/50 - Vulnerable 51/99"},
    {"08", "%Resist Fire : Red 10/20 - Crimson 21/40 - Garnet 41/50 - Ruby 51/60"},
    {"09", "%Resist Lightning : Blue 10/20 - Azure 21/30 - Lapis 31/40 - Cobalt 41/50 - Sapphire 51/60"},
    {"0A", "%Resist Magic : White 10/20 - Pearl 21/30 - Ivory 31/40 - Crystal 41/50 - Diamond 51/60"},
    {"0B", "%Resist All : Topaz 10/15 - Amber 16/20 - Jade 21/30 - Obsidian 31/40 - Emerald 41/50"},
    {"0E", "Absorbtion & Increase Spells levels : Angel's +1 spells - Arch-Angel 's +2 spells"},
    {"0F", "Extra Charges : Bountiful ? - Plentiful ?"},
    {"10", "Flaming : Extra Fire Damage Min Add Dam +10"},
    {"11", "Lightning : Extra Lightning Damage"},
    {"21", "+ Mana : Spider's 10/15 - Raven's 16/20 - Snake's 21/30 - Serpent's 31/40 - Drake's 41/50"},
    {"", "- Dragon's 51/60 - Wyrm's ? - Hydra's ?"},
    {"22", "- Mana : Frog's 1/10 - Hyena's 11/25"},
};

// What can be typed into the Suffix box.
constexpr ReferenceRow kSuffixRows[] = {
    {"FF", "None"},
    {"13", "+ Strength : Strength 1/5 - Might 6/10 - Power 11/15 - Giants 16/20 - Titans 21/30"},
    {"14", "- Strength : Frailty 6/10 - Weakness 1/5"},
    {"15", "+ Magic : Magic 1/5 - Mind 6/10 - Brilliance 11/15 - Sorcery 16/20 - Wizardry 21/30"},
    {"16", "- Magic : Dyslexia 1/5 - the Fool 6/10"},
    {"17", "+ Dexterity : Dexterity 1/5 - Skill 6/10 - Accuracy 11/15 - Precision 16/20 - Perfection 21/30"},
    {"18", "- Dexterity : Atrophy 1/5 - Paralysis 6/10"},
    {"19", "+ Vitality : Vitality 1/5 - Zest 6/10 - Vim 11/15 - Vigor 16/20 - Life: 21/30"},
    {"1A", "- Vitality : Disease 1/5 - Illness 6/10"},
    {"1B", "+ All Attr : the Sky 1/3 - the Moon 4/7 - the Stars 8/11 - the Heavens 12/15 - the Zodiac 16/20"},
    {"1C", "- All Attr : the Pit 1/5 - Trouble 6/10"},
    {"1D", "+ Damage from ennemis : Tears +1 - Pain +2"},
    {"1E", "- Damage from ennemis : Health -1 - Proctection -2 - Absorption -3 - Deflexion -4 - Osmosis -5/6"},
    {"1F", "+ Life : the Fox 10/15 - the Jaguar 16/20 - the Eagle 21/30 - the Wolf 31/40 - the Tiger 41/50 - the Lion 51/60 - the Mammoth 61/80 - the Whale 81/100"},
    {"20", "- Life : the Jackal 1/10 - the Vulture 11/20"},
    {"23", "+ Durability : Sturdiness High - Craftmanship High - Structure High - Many High - Plenty High"},
    {"24", "- Durability : Fragility ? - Brittleness -30%"},
    {"25", "Indestructible : the Ages"},
    {"26", "+ %Radius : Light 20 - Radiance 40"},
    {"27", "- %Radius : Night 20 - Dark 40"},
    {"2A", "Fire Damage : Flame 1-3 - Fire 1-6 - Burning 1-16 - Flamming 2-20"},
    {"2B", "Lightning Damage : Shocking 1-3 - Shock 1-6 - Thunder 1-20 - Lightning 2-20"},
    {"2D", "Thorns : Attacker takes 1-3 damage"},
    {"34", "Thieves : Absorb Half Trap Dammage"},
    {"35", "the Bear : Knocks Target Back"},
    {"36", "the Bat : Steals 3% Mana"},
    {"37", "Steals Mana : Bat 3% - Vampire 5%"},
    {"38", "Steals Life : Leech 3% - Blood 5%"},
    {"39", "Damage Target's Armor : Piercing ? - Puncturing ? - Bashing ?"},
    {"3A", "Attacks : Readiness Quick - Swiftness Fast - Speed Faster - Haste Fastest"},
    {"3B", "Hit Recovery : Balance Fast - Stability Faster - Harmony Fastest"},
    {"3C", "Block : Blocking Fast"},
    {"3D", "Damage : Quality 1/2 - Maiming: 3/5 - Slaying: 6/8 - Gore: 9/12 - Carnage 13/16 - Slaughter 17/20"},
};

// Every line, the last one too, is ended by CR LF: the texts go unchanged
// into multi-line text boxes that expect that line end.
std::string JoinRows(std::span<const ReferenceRow> rows) {
  std::string text;
  for (const ReferenceRow& row : rows) {
    if (row.code.empty()) {
      text += kContinuationIndent;
    } else {
      text += row.code;
      text += ' ';
    }
    text += row.rest;
    text += kLineEnd;
  }
  return text;
}

}  // namespace

const std::string& PrefixReferenceText() {
  static const std::string text = JoinRows(kPrefixRows);
  return text;
}

const std::string& SuffixReferenceText() {
  static const std::string text = JoinRows(kSuffixRows);
  return text;
}

}  // namespace editor
