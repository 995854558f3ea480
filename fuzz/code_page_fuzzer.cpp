// The code page both ways. Every byte must come back from a round trip
// unchanged (names read from a file are saved as they were), and any text,
// broken surrogates included, must turn into one byte per character, with
// '?' standing only for a character that has no single-byte form.

#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "record/code_page.h"

namespace {

using record::FromCodePage;
using record::ToCodePage;

bool IsHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

void CheckBytesRoundTrip(std::string_view bytes) {
  const std::u16string text = FromCodePage(bytes);
  FUZZ_REQUIRE(text.size() == bytes.size());
  FUZZ_REQUIRE(ToCodePage(text) == bytes);
}

void CheckTextToBytes(std::u16string_view text) {
  const std::string bytes = ToCodePage(text);
  const std::u16string back = FromCodePage(bytes);
  size_t b = 0;
  for (size_t i = 0; i < text.size(); ++i, ++b) {
    FUZZ_REQUIRE(b < bytes.size());
    const bool pair = IsHighSurrogate(text[i]) && i + 1 < text.size() &&
                      IsLowSurrogate(text[i + 1]);
    if (pair) {
      ++i;
      FUZZ_REQUIRE(bytes[b] == '?');
      continue;
    }
    FUZZ_REQUIRE(back[b] == text[i] || bytes[b] == '?');
  }
  FUZZ_REQUIRE(b == bytes.size());
  FUZZ_REQUIRE(ToCodePage(back) == bytes);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  CheckBytesRoundTrip(bytes);

  std::u16string text;
  for (size_t i = 0; i + 1 < size; i += 2) {
    text.push_back(static_cast<char16_t>(data[i] | data[i + 1] << 8));
  }
  CheckTextToBytes(text);
  return 0;
}
