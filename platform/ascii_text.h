#pragma once
// Names held as the system's bytes are most often plain ASCII, which is
// matched, ordered and measured byte by byte without being made text.

#include <algorithm>
#include <string_view>

namespace platform {

inline bool IsAsciiByte(char c) { return static_cast<unsigned char>(c) < 0x80; }

inline bool IsAscii(std::string_view bytes) {
  return std::all_of(bytes.begin(), bytes.end(), IsAsciiByte);
}

// The byte with "A" to "Z" in lower case; every other byte as it is.
inline unsigned char AsciiLower(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte >= 'A' && byte <= 'Z' ? byte + ('a' - 'A') : byte;
}

}  // namespace platform
