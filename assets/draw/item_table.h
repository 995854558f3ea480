#pragma once
// One row per graphic code: which shape to draw and in which colours. The
// pictures are improved by editing this table and drawing again.

#include <array>
#include <cstdint>

namespace draw {

enum class Kind {
  Potion, Elixir, Vial, Bottle, Scroll, Gold, Ring, Ear, Orb, Cube, Pyramid,
  Gem, Brain, Claw, Tooth, Brush, Amulet, Brooch, Ankh, Pouch,
  Sword, Mace, MorningStar, Club, Flail, Hammer, Axe, Halberd, Staff, Spear,
  Bow, Crossbow, Helm, Crown, Cap, JesterCap, Shield, Book, Mushroom, Rock,
  Map, Armour, Robe, TavernSign, Anvil,
  Count
};

// Colours are 0xRRGGBB; 0 in `second` or `accent` means "the shape's default".
struct Item {
  Kind kind;
  uint32_t main;
  uint32_t second;
  uint32_t accent;
  int detail;  // meaning depends on the kind: the constants below
};

// Potion: how full the flask is.
namespace potion { inline constexpr int Part = 0, Full = 1; }
// Vial: its width, and a rainbow liquid.
namespace vial { inline constexpr int Thin = 0, Large = 1, Rainbow = 2; }
// Gold: the size of the pile is the detail, 1 to 3.
// Ring: the style of band and stone.
namespace ring { inline constexpr int Plain = 0, Stone = 1, Thick = 2, Thorny = 3, Skull = 4, Diamond = 5, Inlay = 6; }
// Ear: which side; `second` is the earring's colour (0 for none).
namespace ear { inline constexpr int Right = 0, Left = 1; }
// Orb, Cube, Pyramid: the puzzle-box pattern in `second`.
namespace puzzle { inline constexpr int Plain = 0, Pattern = 1; }
// Amulet: the pendant's shape.
namespace amulet { inline constexpr int Round = 0, Eye = 1, Teardrop = 2; }
// Sword: blade shape (low four bits) and guard (next four bits).
namespace blade {
inline constexpr int Straight = 0, Broad = 1, Jagged = 2, Curved = 3, Wavy = 4, Leaf = 5, Notched = 6, Slim = 7;
inline constexpr int Cross = 0 << 4, Wings = 1 << 4, Basket = 2 << 4, Disc = 3 << 4, Drooping = 4 << 4, Spiked = 5 << 4;
}
namespace club { inline constexpr int Plain = 0, Bone = 1, Spiked = 2, Board = 3, Bat = 4; }
namespace hammer { inline constexpr int Hammer = 0, Maul = 1; }
namespace axe { inline constexpr int Single = 0, Double = 1, Cleaver = 2, Hatchet = 3, Bearded = 4, Crescent = 5; }
namespace staff { inline constexpr int Striped = 0, Jewel = 1, Shaman = 2, Skull = 3; }
namespace spear { inline constexpr int Hooked = 0, Reaper = 1; }
namespace bow { inline constexpr int Simple = 0, Recurve = 1, Bone = 2, Horned = 3, Fish = 4, Long = 5, Stone = 6, Wind = 7, Composite = 8; }
namespace helm {
inline constexpr int Plain = 0, Jeweled = 1, Goggled = 2, Horned = 3, GreatWar = 4, Roman = 5, Samurai = 6, SkullCap = 7, Cushioned = 8;
}
namespace crown { inline constexpr int Spiked = 0, Plain = 1, Ornate = 2, Dark = 3; }
// Shield: outline (low four bits) and emblem (next four bits) in `accent`.
namespace shield {
inline constexpr int Round = 0, Kite = 1, Tower = 2, Heater = 3, Thick = 4;
inline constexpr int None = 0 << 4, Lightning = 1 << 4, Grin = 2 << 4, Devil = 3 << 4, Lion = 4 << 4, Eagle = 5 << 4, Boss = 6 << 4;
}
namespace book { inline constexpr int Plain = 0, Tome = 1; }
// Armour: surface (low four bits) and cut (flags from bit 4).
namespace armour {
inline constexpr int Plate = 0, Chain = 1, Studded = 2, Leather = 3, Cloth = 4, Lamellar = 5, Padded = 6;
inline constexpr int Sleeves = 1 << 4, Long = 1 << 5, Horns = 1 << 6, Strips = 1 << 7, Ragged = 1 << 8, Stripes = 1 << 9,
                     Small = 1 << 10;
}
namespace robe { inline constexpr int Plain = 0, Studded = 1, Stars = 2, Cape = 3; }

extern const std::array<Item, 168> kItems;

}  // namespace draw
