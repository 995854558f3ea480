#include "record/item_files.h"

#include <algorithm>

#include "record/whole_file.h"

namespace record {

namespace {

template <size_t N>
constexpr std::array<uint8_t, N> HeaderOf(std::string_view text) {
  std::array<uint8_t, N> bytes{};  // the rest stays zero
  for (size_t i = 0; i < text.size() && i < N; ++i) {
    bytes[i] = static_cast<uint8_t>(text[i]);
  }
  return bytes;
}

LoadReport Load(const std::string& path, size_t file_bytes, ItemHex& hex) {
  ExactRead read = ReadExactLength(path, file_bytes);
  switch (read.outcome) {
    case ExactRead::Outcome::CannotOpen:
      return {LoadOutcome::CannotOpen, std::move(read.reason)};
    case ExactRead::Outcome::WrongLength:
      return {LoadOutcome::WrongLength, {}};
    case ExactRead::Outcome::Read:
      break;
  }
  std::string digits;
  digits.reserve(kHexChars);
  for (size_t i = file_bytes - kRecordBytes; i < file_bytes; ++i) {
    digits += ByteToPair(static_cast<uint8_t>(read.bytes[i]));
  }
  hex.SetText(digits);
  return {LoadOutcome::Loaded, {}};
}

template <size_t N>
SaveReport Save(const std::string& path, const std::array<uint8_t, N>& header,
                const ItemHex& hex) {
  std::string bytes(header.begin(), header.end());
  for (int n = 0; n < kRecordBytes; ++n) {
    bytes.push_back(static_cast<char>(hex.GetByte(n)));
  }
  WriteResult written = ReplaceFile(path, bytes);
  return {written.ok, std::move(written.reason)};
}

// ASCII only, so the answer never depends on the process's locale.
char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; }

bool EndsWithIgnoringCase(std::string_view path, std::string_view ending) {
  if (path.size() < ending.size()) return false;
  return std::equal(ending.begin(), ending.end(),
                    path.end() - static_cast<std::ptrdiff_t>(ending.size()),
                    [](char e, char c) { return e == AsciiLower(c); });
}

}  // namespace

const std::array<uint8_t, 32> ItmHeader =
    HeaderOf<32>("ITM01.I'll get that di'Deri!");
const std::array<uint8_t, 26> ZifMagic =
    HeaderOf<26>("ZORVANE ITEM DUMP FILE v1");

LoadReport LoadItmFile(const std::string& path, ItemHex& hex) {
  return Load(path, kItmFileBytes, hex);
}

LoadReport LoadZifFile(const std::string& path, ItemHex& hex) {
  return Load(path, kZifFileBytes, hex);
}

SaveReport SaveItmFile(const std::string& path, const ItemHex& hex) {
  return Save(path, ItmHeader, hex);
}

SaveReport SaveZifFile(const std::string& path, const ItemHex& hex) {
  return Save(path, ZifMagic, hex);
}

ItemFileKind ReaderFor(std::string_view path) {
  if (EndsWithIgnoringCase(path, ".itm")) return ItemFileKind::Itm;
  if (EndsWithIgnoringCase(path, ".zif")) return ItemFileKind::Zif;
  return ItemFileKind::None;
}

}  // namespace record
