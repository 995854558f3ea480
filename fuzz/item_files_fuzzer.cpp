// Hands arbitrary bytes to both item-file readers as x.itm and x.zif. A
// reader either loads the file's last 368 bytes as 736 upper-case digits or
// leaves the record as it was; a loaded record saved again gives back the
// same record bytes behind the format's own header.

#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "fuzz/scratch_folder.h"
#include "record/item_files.h"
#include "record/item_hex.h"

namespace {

using namespace record;

struct Format {
  const char* name;
  const char* resaved_name;
  size_t file_bytes;
  LoadReport (*load)(const std::string&, ItemHex&);
  SaveReport (*save)(const std::string&, const ItemHex&);
  std::string_view header;
};

std::string_view AsText(const auto& header) {
  return {reinterpret_cast<const char*>(header.data()), header.size()};
}

const Format kFormats[] = {
    {"x.itm", "y.itm", kItmFileBytes, LoadItmFile, SaveItmFile, AsText(ItmHeader)},
    {"x.zif", "y.zif", kZifFileBytes, LoadZifFile, SaveZifFile, AsText(ZifMagic)},
};

bool IsUpperHex(std::string_view s) {
  for (char c : s) {
    if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'))) return false;
  }
  return true;
}

void CheckSavedAs(const Format& format, const ItemHex& hex) {
  const SaveReport saved = format.save(fuzz::ScratchFolder::Get().PathOf(format.resaved_name), hex);
  FUZZ_REQUIRE(saved.ok);
  const std::string file = fuzz::ScratchFolder::Get().Read(format.resaved_name);
  FUZZ_REQUIRE(file.size() == format.file_bytes);
  FUZZ_REQUIRE(std::string_view(file).substr(0, format.header.size()) == format.header);
  for (int n = 0; n < kRecordBytes; ++n) {
    FUZZ_REQUIRE(static_cast<uint8_t>(file[format.header.size() + n]) == hex.GetByte(n));
  }
}

void CheckReader(const Format& format, std::string_view bytes) {
  const std::string path = fuzz::ScratchFolder::Get().Write(format.name, bytes);
  ItemHex hex;
  const LoadReport report = format.load(path, hex);
  if (bytes.size() != format.file_bytes) {
    FUZZ_REQUIRE(report.outcome == LoadOutcome::WrongLength);
    FUZZ_REQUIRE(hex.Text() == DefaultItemHex);
    return;
  }
  FUZZ_REQUIRE(report.outcome == LoadOutcome::Loaded);
  FUZZ_REQUIRE(hex.Text().size() == static_cast<size_t>(kHexChars));
  FUZZ_REQUIRE(IsUpperHex(hex.Text()));
  const std::string_view record = bytes.substr(bytes.size() - kRecordBytes);
  for (int n = 0; n < kRecordBytes; ++n) {
    FUZZ_REQUIRE(hex.GetByte(n) == static_cast<uint8_t>(record[n]));
  }
  for (const Format& other : kFormats) CheckSavedAs(other, hex);
}

// Any 736 characters the record can hold are saved as one pair value a byte.
void CheckWriterOnAnyText(std::string_view bytes) {
  if (bytes.size() < static_cast<size_t>(kHexChars)) return;
  ItemHex hex;
  FUZZ_REQUIRE(hex.SetText(bytes.substr(0, kHexChars)));
  CheckSavedAs(kFormats[0], hex);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  for (const Format& format : kFormats) CheckReader(format, bytes);
  CheckWriterOnAnyText(bytes);
  return 0;
}
