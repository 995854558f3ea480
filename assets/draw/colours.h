#pragma once
// The named colours of the item table (0xRRGGBB).

#include <cstdint>

namespace draw::colour {

inline constexpr uint32_t Default = 0;
inline constexpr uint32_t Steel = 0xB8C6D4, Iron = 0x858C96, DarkIron = 0x4A4E58, Silver = 0xDCE0E6;
inline constexpr uint32_t Gold = 0xE8B83C, Brass = 0xC09040, Copper = 0xC07040, Rust = 0x9A5A32;
inline constexpr uint32_t Wood = 0x8E5C2E, DarkWood = 0x5E3C1E, LightWood = 0xC09058, Leather = 0x96602E,
                          DarkLeather = 0x5A3C22, Parchment = 0xE6D6A6;
inline constexpr uint32_t Bone = 0xE6DABA, Ivory = 0xF2EAD2, Skin = 0xE0A07C, Pink = 0xE894A4;
inline constexpr uint32_t Red = 0xD42424, DarkRed = 0x8A1414, Blood = 0xB00C18, Ruby = 0xE0102A, Orange = 0xF08A20,
                          Lava = 0xE84A10, Yellow = 0xF4DC40;
inline constexpr uint32_t Blue = 0x2858E8, LightBlue = 0x6AAEFF, SteelBlue = 0x7CA8D8, Navy = 0x1C2C80,
                          Sapphire = 0x2040E0;
inline constexpr uint32_t Green = 0x34B844, DarkGreen = 0x1E6A2A, Teal = 0x28A8A0, Purple = 0x9A34D0,
                          Violet = 0xB060F0;
inline constexpr uint32_t Ebony = 0x58525F, Charcoal = 0x3C3C44, White = 0xF0F0EC, Cloth = 0xC8B890,
                          Grey = 0x9A9A9A, Spectral = 0xC8F4FF;

}  // namespace draw::colour
