// Any text as the name the Save As dialog is offered: the names of an item
// file, a name typed into the window, a price. The suggestion must always be
// one plain file name that the dialog takes as a file in the folder it
// shows, and a plain name must come back unchanged.

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <cstring>
#include <string>

#include "editor/suggested_name.h"
#include "fuzz/fuzz_check.h"
#include "platform/system_path.h"
#include "record/code_page.h"

namespace {

// The first byte chooses how the rest becomes text and which box holds it.
enum Source : uint8_t { kUtf16Units, kSystemBytes, kCodePage, kUtf8 };

QString TextOf(Source source, const char* data, size_t size) {
  switch (source) {
    case kUtf16Units: {
      std::u16string units(size / 2, u'\0');  // copied: the input need not be aligned
      std::memcpy(units.data(), data, units.size() * 2);
      return QString::fromStdU16String(units);
    }
    case kSystemBytes: return platform::PathFromSystem(data, static_cast<qsizetype>(size));
    case kCodePage: {
      const std::u16string text = record::FromCodePage(std::string(data, size));
      return QString::fromStdU16String(text);
    }
    default: return QString::fromUtf8(data, static_cast<qsizetype>(size));
  }
}

constexpr int kGold = 11, kDisplayGold = 4, kSword = 1, kDisplayNothing = 3;

void CheckPlain(const QString& shown, const QString& suggested) {
  FUZZ_REQUIRE(shown.isEmpty() == suggested.isEmpty());
  FUZZ_REQUIRE(suggested.size() <= shown.size());
  const QByteArray bytes = platform::PathToSystem(suggested);
  FUZZ_REQUIRE(bytes.size() <= 255 - 4);  // room for ".itm"
  FUZZ_REQUIRE(!bytes.contains('/'));
  FUZZ_REQUIRE(!bytes.contains('\0'));
  FUZZ_REQUIRE(bytes != "." && bytes != "..");
  FUZZ_REQUIRE(!suggested.startsWith(u'.') && !suggested.startsWith(u'~'));
  FUZZ_REQUIRE(!suggested.contains(u'"'));
  for (QChar c : suggested) FUZZ_REQUIRE(c.category() != QChar::Other_Control);
  // Plain stays plain.
  FUZZ_REQUIRE(editor::SuggestedFileName({kSword, kDisplayNothing, 0, {}, {}, suggested}) ==
               suggested);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const uint8_t choice = data[0];
  const QString text =
      TextOf(static_cast<Source>(choice & 3), reinterpret_cast<const char*>(data + 1), size - 1);
  const bool gold = (choice & 4) != 0, identified = (choice & 8) != 0;
  editor::NameBoxes boxes{gold ? kGold : kSword, gold ? kDisplayGold : kDisplayNothing,
                          identified ? 1 : 0, text, identified ? text : QString(),
                          identified ? QString() : text};
  const QString shown = gold ? "Gold " + text : text;
  CheckPlain(shown, editor::SuggestedFileName(boxes));
  return 0;
}
