#pragma once
// The two item-file formats: .itm (a 32-byte header, then the record) and
// .zif (a 26-byte magic, then the record). Readers take a file by its exact
// length alone and never look at the header.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "record/item_hex.h"

namespace record {

// "ITM01.I'll get that di'Deri!" and four zero bytes.
extern const std::array<uint8_t, 32> ItmHeader;
// "ZORVANE ITEM DUMP FILE v1" and one zero byte.
extern const std::array<uint8_t, 26> ZifMagic;

inline constexpr int kItmFileBytes = 400, kZifFileBytes = 394;

enum class LoadOutcome { Loaded, WrongLength, CannotOpen };

struct LoadReport {
  LoadOutcome outcome;
  std::string reason;  // the system's reason when CannotOpen, else empty
};

// Loaded: the file was exactly 400 (394) bytes and hex now holds its last
// 368 bytes as upper-case digits. Otherwise hex is unchanged. A read never
// creates, changes or waits on anything: a missing path, a folder, a FIFO, a
// device or an unreadable file is CannotOpen.
LoadReport LoadItmFile(const std::string& path, ItemHex& hex);
LoadReport LoadZifFile(const std::string& path, ItemHex& hex);

struct SaveReport {
  bool ok;
  std::string reason;  // the system's reason when not ok
};

// Writes the format's header and one byte per pair of hex (its pair value,
// so a pair typed as "zz" is saved as 00). The file is replaced whole or not
// at all: on failure an existing file stays as it was.
SaveReport SaveItmFile(const std::string& path, const ItemHex& hex);
SaveReport SaveZifFile(const std::string& path, const ItemHex& hex);

enum class ItemFileKind { None, Itm, Zif };

// The reader a path calls for, by its last four characters in any letter
// case: ".itm", then ".zif"; any other ending calls none.
ItemFileKind ReaderFor(std::string_view path);

}  // namespace record
