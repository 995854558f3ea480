#pragma once
// The single-byte code page of item names: Windows-1252, the code page the
// item files were made with. Each character takes exactly one byte.

#include <cstdint>
#include <string>
#include <string_view>

namespace record {

// Bytes 0x80-0x9F follow Windows-1252; the five bytes it leaves unassigned
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 controls of the same number,
// so every byte comes back from UnicodeToCodePage unchanged.
char16_t CodePageToUnicode(uint8_t byte);
// '?' for a character with no single-byte form.
uint8_t UnicodeToCodePage(char16_t ch);

// One byte per character; a surrogate pair is one character and becomes one
// '?', as does a lone surrogate.
std::string ToCodePage(std::u16string_view text);
std::u16string FromCodePage(std::string_view bytes);

}  // namespace record
