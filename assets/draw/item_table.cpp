#include "assets/draw/item_table.h"

#include "assets/draw/colours.h"

namespace draw {

using namespace colour;
using K = Kind;

// Indexed by graphic code; the comment names the entry of the Graphic list.
const std::array<Item, 168> kItems{{
    {K::Potion, Blue, 0, 0, potion::Full},                          // 00 Potion of Full Mana
    {K::Scroll, White, Red, 0, 0},                                   // 01 White Scroll
    {K::Scroll, 0xB48450, DarkRed, 0, 0},                            // 02 Brown Scroll
    {K::Scroll, 0x7090E8, Gold, 0, 0},                               // 03 Blue Scroll
    {K::Gold, Gold, 0, 0, 1},                                        // 04 Small Gold Pile
    {K::Gold, Gold, 0, 0, 2},                                        // 05 Medium Gold Pile
    {K::Gold, Gold, 0, 0, 3},                                        // 06 Large Gold Pile
    {K::Ring, Gold, 0, 0, ring::Thick},                              // 07 Thick Ring
    {K::Ring, Gold, Ruby, 0, ring::Stone},                           // 08 Ruby Ring
    {K::Ring, Iron, 0, 0, ring::Thorny},                             // 09 Thorny Ring
    {K::Ring, Silver, Sapphire, 0, ring::Stone},                     // 0A Sapphire Ring
    {K::Ring, Iron, Bone, 0, ring::Skull},                           // 0B Skull Ring
    {K::Ring, Steel, 0, 0, ring::Plain},                             // 0C Metal Ring
    {K::Ring, Ebony, Gold, 0, ring::Inlay},                          // 0D Ebony Gold Ring
    {K::Ring, Gold, Orange, 0, ring::Stone},                         // 0E Orange Gem Gold Ring
    {K::Elixir, Spectral, Silver, 0, 0},                             // 0F Spectral Elixir
    {K::Vial, Red, 0, 0, vial::Large | vial::Rainbow},               // 10 Large Rainbow Vial
    {K::Vial, Ruby, 0, 0, vial::Thin},                               // 11 Ruby Vial
    {K::Ring, Steel, LightBlue, 0, ring::Diamond},                   // 12 Steel Blue Diamond Ring
    {K::Ear, Skin, Steel, 0, ear::Right},                            // 13 Right Ear Steel Earring
    {K::Ear, Skin, 0, 0, ear::Right},                                // 14 Right Ear
    {K::Ear, Skin, Gold, 0, ear::Left},                              // 15 Left Ear Gold Earring
    {K::Orb, Charcoal, Gold, 0, puzzle::Pattern},                    // 16 Hellraiser Orb
    {K::Cube, Charcoal, Gold, 0, puzzle::Pattern},                   // 17 Hellraiser Box
    {K::Pyramid, Charcoal, Gold, 0, puzzle::Pattern},                // 18 Hellraiser Pyramid
    {K::Gem, Ruby, 0, 0, 0},                                         // 19 Large Ruby
    {K::Orb, Red, 0, 0, puzzle::Plain},                              // 1A Red Golbe
    {K::Cube, Sapphire, 0, 0, puzzle::Plain},                        // 1B Blue Sapphire Cube
    {K::Pyramid, Orange, 0, 0, puzzle::Plain},                       // 1C Orange Pyramid
    {K::Vial, 0x403452, 0, 0, vial::Thin},                           // 1D Thin Black Vial
    {K::Vial, 0x403452, 0, 0, vial::Large},                          // 1E Large Black Vial
    {K::Elixir, Gold, Gold, 0, 0},                                   // 1F Elixir of Vitality
    {K::Potion, Red, 0, 0, potion::Part},                            // 20 Potion of Healing
    {K::Potion, Violet, 0, 0, potion::Full},                         // 21 Potion of Full Rejuvanation
    {K::Elixir, Blue, Gold, 0, 0},                                   // 22 Elixir of Magic
    {K::Potion, Red, 0, 0, potion::Full},                            // 23 Potion of Full Healing
    {K::Elixir, Green, Gold, 0, 0},                                  // 24 Elixir of Dexterity
    {K::Potion, Violet, 0, 0, potion::Part},                         // 25 Potion of Rejuvenation
    {K::Elixir, Orange, Gold, 0, 0},                                 // 26 Elixir of Strength
    {K::Potion, Blue, 0, 0, potion::Part},                           // 27 Potion of Mana
    {K::Brain, Pink, 0, 0, 0},                                       // 28 Brain
    {K::Claw, 0x6A5040, Bone, 0, 0},                                 // 29 Claw
    {K::Tooth, Ivory, 0, 0, 0},                                      // 2A Tooth
    {K::Brush, Wood, 0xD02070, 0, 0},                                // 2B Brush
    {K::Amulet, Ivory, Blue, Gold, amulet::Teardrop},                // 2C Blue Ivory Amulet
    {K::Amulet, Gold, Red, Gold, amulet::Round},                     // 2D Standard Amulet
    {K::Amulet, Silver, 0x101010, Silver, amulet::Eye},              // 2E Black Eye Amulet
    {K::Brooch, Gold, Teal, 0, 0},                                   // 2F Bug Brooch
    {K::Ankh, Gold, 0, 0, 0},                                        // 30 Ankh
    {K::Pouch, Leather, 0, 0, 0},                                    // 31 Pouch
    {K::Sword, Steel, DarkLeather, Iron, blade::Broad | blade::Cross},        // 32 Bastard Dagger
    {K::Sword, Steel, Red, Gold, blade::Straight | blade::Cross},             // 33 Red Handle Dagger
    {K::Bottle, 0x6A4418, Parchment, 0, 0},                                   // 34 A Bottle o' Brew
    {K::Sword, Steel, DarkLeather, Iron, blade::Jagged | blade::Cross},       // 35 Jagged Dagger
    {K::Sword, Steel, Ebony, Silver, blade::Leaf | blade::Cross},             // 36 Black Handle Dagger
    {K::Sword, Silver, DarkWood, Iron, blade::Notched | blade::Disc},         // 37 Snap Blade
    {K::Sword, Steel, Leather, Iron, blade::Straight | blade::Cross},         // 38 Long Sword
    {K::Sword, Steel, DarkLeather, Iron, blade::Broad | blade::Drooping},     // 39 Great Sword (Bastard Sword)
    {K::Sword, Steel, DarkLeather, Iron, blade::Jagged | blade::Cross},       // 3A Jagged Sword
    {K::Mace, Iron, Wood, 0, 0},                                              // 3B Mace
    {K::Sword, Steel, Red, Gold, blade::Straight | blade::Cross},             // 3C Red Handle Sword
    {K::Sword, Silver, Navy, Gold, blade::Broad | blade::Wings},              // 3D Emperor's Great Sword
    {K::Sword, Steel, Leather, Brass, blade::Curved | blade::Cross},          // 3E Curved Blade
    {K::MorningStar, Iron, Wood, 0, 0},                                       // 3F Morning Star
    {K::Sword, Steel, Leather, Iron, blade::Leaf | blade::Cross},             // 40 Short Sword
    {K::Sword, Steel, DarkLeather, Iron, blade::Broad | blade::Spiked},       // 41 Claymore
    {K::Club, Wood, 0, 0, club::Plain},                                       // 42 Wooden Club
    {K::Sword, Silver, Ebony, Brass, blade::Slim | blade::Basket},            // 43 Sabre
    {K::Sword, Steel, Red, Brass, blade::Leaf | blade::Disc},                 // 44 Legion Sword
    {K::Club, Bone, 0, 0, club::Bone},                                        // 45 Bone Club
    {K::Club, DarkWood, Iron, 0, club::Spiked},                               // 46 Spiked Club
    {K::Club, LightWood, Iron, 0, club::Board},                               // 47 A Board With A Nail
    {K::Sword, Steel, DarkWood, Gold, blade::Curved | blade::Basket},         // 48 Pirate Sword
    {K::Sword, 0xE04050, Ebony, Gold, blade::Straight | blade::Wings},        // 49 Blood Angel Sword
    {K::Sword, 0xB03030, Ebony, DarkIron, blade::Wavy | blade::Spiked},       // 4A Pain Sword
    {K::Helm, Iron, 0, 0, helm::Plain},                                       // 4B Helm
    {K::Rock, Grey, 0, 0, 0},                                                 // 4C Rock
    {K::Crown, Iron, Gold, 0, crown::Spiked},                                 // 4D Spiked Crown
    {K::Crown, DarkIron, Red, 0, crown::Dark},                                // 4E Thanatos' Crown
    {K::Crown, Gold, Ruby, Sapphire, crown::Ornate},                          // 4F Leorics Crown
    {K::JesterCap, Red, Green, Gold, 0},                                      // 50 Jester Cap
    {K::Helm, Steel, Gold, Ruby, helm::Jeweled},                              // 51 Jeweled Helm
    {K::Helm, Iron, Brass, LightBlue, helm::Goggled},                         // 52 Goggled Helm
    {K::Shield, Wood, Iron, 0, shield::Round | shield::Boss},                 // 53 Buckler
    {K::Helm, Iron, Bone, 0, helm::Horned},                                   // 54 Horned Helm
    {K::Helm, Steel, Gold, 0, helm::GreatWar},                                // 55 Great War Helm
    {K::Book, 0x34303C, Silver, 0, book::Plain},                              // 56 Black Book
    {K::Book, 0xB01C1C, Gold, 0, book::Plain},                                // 57 Red Book
    {K::Book, 0x2440B8, Gold, 0, book::Plain},                                // 58 Blue Book
    {K::Mushroom, 0x3A2A40, 0xD8CCB0, 0, 0},                                  // 59 Black Mushroom
    {K::Helm, Iron, 0, 0, helm::SkullCap},                                    // 5A Skull Cap
    {K::Cap, 0x3C7A3C, 0x8A6030, 0, 0},                                       // 5B Cap
    {K::Rock, 0x8A7E70, Gold, 0, 0},                                          // 5C Mined Gold
    {K::Helm, Iron, 0xA06A3C, 0, helm::Cushioned},                            // 5D Cushioned Skull Cap
    {K::Armour, 0xB82020, Gold, 0, armour::Cloth | armour::Sleeves | armour::Small},  // 5E Red Tunic
    {K::Crown, Gold, Ruby, 0, crown::Plain},                                  // 5F Crown
    {K::Map, Parchment, 0x604020, Red, 0},                                    // 60 Map/Diagram
    {K::Book, 0x6A3A1A, Gold, Ruby, book::Tome},                              // 61 Tome of Knowledge
    {K::Helm, Brass, Red, 0, helm::Roman},                                    // 62 Roman Legion Helm
    {K::Helm, 0x4A4A5A, Gold, Red, helm::Samurai},                            // 63 Samurai Helm
    {K::Shield, Navy, Silver, Yellow, shield::Heater | shield::Lightning},    // 64 Great Shield of Lightning
    {K::Axe, Steel, Wood, 0, axe::Double},                                    // 65 Double Bladed Axe
    {K::Bow, Wood, 0, 0, bow::Simple},                                        // 66 Bow
    {K::Armour, Steel, Gold, 0, armour::Plate | armour::Sleeves},             // 67 Field Plate/Plate Mail
    {K::Axe, Steel, DarkWood, 0, axe::Bearded},                               // 68 Hack Axe
    {K::Shield, Wood, Iron, 0, shield::Round | shield::Boss},                 // 69 Round Shield
    {K::Axe, Steel, Wood, 0, axe::Cleaver},                                   // 6A Butcher's Cleaver
    {K::Armour, 0x3A3034, Silver, 0, armour::Studded | armour::Sleeves},      // 6B Studded Black Leather Armor
    {K::Bow, Bone, 0, 0, bow::Bone},                                          // 6C Bone Bow
    {K::Staff, Wood, Red, 0, staff::Striped},                                 // 6D Red Striped Staff
    {K::Sword, 0xC83030, Ebony, Gold, blade::Broad | blade::Spiked},          // 6E Blood War Sword
    {K::Armour, Iron, DarkLeather, 0, armour::Chain | armour::Long | armour::Sleeves},  // 6F Chain Mail Dress
    {K::Axe, Steel, Wood, 0, axe::Hatchet},                                   // 70 Throwing Axe
    {K::Shield, 0x2050A0, Silver, Gold, shield::Kite | shield::None},         // 71 Kite Shield
    {K::Armour, Iron, DarkLeather, 0, armour::Chain | armour::Sleeves},       // 72 Chain Mail
    {K::Shield, DarkWood, Iron, 0, shield::Thick | shield::Boss},                 // 73 Thick Shield
    {K::Shield, 0x404048, Iron, Bone, shield::Heater | shield::Grin},         // 74 Grinning Death Shield
    {K::Shield, DarkRed, DarkIron, Orange, shield::Kite | shield::Devil},     // 75 Devil's Shield
    {K::Bow, LightWood, 0, 0, bow::Long},                                     // 76 Hunter's Bow
    {K::Bow, DarkWood, Bone, 0, bow::Horned},                                 // 77 Ugly One-Horned Mule Bow
    {K::Bow, 0x4A8A9A, Silver, 0, bow::Fish},                                 // 78 Fish Bow
    {K::Hammer, Iron, Wood, 0, hammer::Hammer},                               // 79 Hammer
    {K::Hammer, Steel, DarkWood, 0, hammer::Maul},                            // 7A Steel Hammer (Maul)
    {K::Staff, DarkWood, Ruby, Gold, staff::Jewel},                           // 7B Ruby Staff (Long Staff)
    {K::Spear, Steel, Wood, 0, spear::Hooked},                                // 7C Hooked Spear
    {K::Staff, Wood, 0xE0E0D0, Red, staff::Shaman},                           // 7D Shaman's Staff
    {K::TavernSign, LightWood, Gold, 0, 0},                                   // 7E Tavern Sign
    {K::Armour, Leather, Brass, 0, armour::Leather | armour::Strips},         // 7F Leather Roman Legion Armor
    {K::Armour, 0x9A8A6A, 0, 0, armour::Cloth | armour::Ragged},              // 80 Rags
    {K::Armour, 0xE0E0F0, 0x4A6AD0, 0, armour::Cloth | armour::Stripes | armour::Sleeves},  // 81 Pajama Armor
    {K::Flail, Iron, Wood, 0, 0},                                             // 82 Three Ball Chain Whip
    {K::MorningStar, Iron, DarkWood, 0, 0},                                   // 83 Morning Star
    {K::Shield, 0x7A2020, Iron, Gold, shield::Tower | shield::Boss},          // 84 Tower Shield
    {K::Bow, DarkWood, 0, 0, bow::Recurve},                                   // 85 Warrior's Bow
    {K::Sword, Silver, Ebony, Gold, blade::Curved | blade::Disc},             // 86 Katana
    {K::Armour, Cloth, 0x806040, 0, armour::Cloth | armour::Sleeves},         // 87 Cloth Tunic
    {K::Armour, 0xA02828, Gold, 0, armour::Lamellar | armour::Strips},        // 88 Samurai Armor
    {K::Robe, White, Gold, 0, robe::Plain},                                   // 89 White Robes
    {K::Robe, 0x383048, 0x8040C0, 0, robe::Plain},                            // 8A Dark Mage Robes
    {K::Armour, Leather, DarkLeather, 0, armour::Leather | armour::Sleeves},  // 8B Leather Shirt
    {K::Anvil, DarkIron, Wood, 0, 0},                                         // 8C Anvil
    {K::Axe, 0x5A5A66, DarkWood, 0, axe::Single},                             // 8D Dark Axe
    {K::Halberd, Steel, Wood, 0, 0},                                          // 8E Halberd
    {K::Axe, Steel, Ebony, Red, axe::Crescent},                               // 8F Death Axe
    {K::Axe, Steel, LightWood, 0, axe::Hatchet},                              // 90 Hatchet
    {K::Axe, Rust, DarkWood, 0, axe::Cleaver},                                // 91 Ancient Cleaver
    {K::Shield, Gold, Iron, Red, shield::Heater | shield::Lion},              // 92 Lion Shield
    {K::Shield, 0x2A60B0, Silver, White, shield::Kite | shield::Eagle},       // 93 Eagle Shield
    {K::Shield, Gold, DarkIron, 0x202020, shield::Heater | shield::Lion},     // 94 Black Lion Shield
    {K::Robe, 0x3050C0, Gold, 0, robe::Stars},                                // 95 Magic Robes
    {K::Robe, Lava, Yellow, 0, robe::Cape},                                   // 96 Lava Robes (Cape)
    {K::Armour, Silver, Blue, 0, armour::Plate | armour::Sleeves},            // 97 Knight's Armor
    {K::Armour, DarkIron, Gold, 0, armour::Plate | armour::Sleeves | armour::Horns},  // 98 Gothic Plate
    {K::Armour, Steel, Leather, 0, armour::Plate},                            // 99 BreastPlate
    {K::Robe, 0x6A4A30, Silver, 0, robe::Studded},                            // 9A Studded Robes
    {K::Staff, DarkWood, Bone, Red, staff::Skull},                            // 9B Skull Staff
    {K::Axe, Steel, Wood, 0, axe::Single},                                    // 9C (no name; an axe)
    {K::Armour, 0x8A7A5A, Iron, 0, armour::Padded | armour::Sleeves},         // 9D Padded Plate
    {K::Crossbow, Wood, Iron, 0, 0},                                          // 9E Crossbow
    {K::Armour, 0x3A5A3A, Gold, 0, armour::Plate | armour::Sleeves | armour::Horns},  // 9F Horned Dragon Plate Armor
    {K::Axe, Steel, DarkWood, LightBlue, axe::Cleaver},                       // A0 Runed Cleaver
    {K::Sword, Silver, Ivory, Gold, blade::Curved | blade::Disc},             // A1 Ivory Katana
    {K::Club, LightWood, Iron, 0, club::Bat},                                 // A2 Spiked Baseball Bat
    {K::Axe, Silver, DarkWood, Gold, axe::Double},                            // A3 Dwarves Double-Bladed Axe
    {K::Bow, 0xD8E8F0, 0, 0, bow::Wind},                                      // A4 Bow of the Wind
    {K::Bow, DarkWood, 0, 0, bow::Composite},                                 // A5 Composite Bow
    {K::Spear, Steel, DarkWood, 0, spear::Reaper},                            // A6 Reaper Spear
    {K::Bow, Grey, 0, 0, bow::Stone},                                         // A7 Stone Bow
}};

}  // namespace draw
