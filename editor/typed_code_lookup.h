#pragma once

#include <string>
#include <vector>

#include "platform/controls.h"
#include "record/item_hex.h"

namespace editor {

// The Change handler of an editable code list: completes a text of exactly
// two characters to the entry that describes the code, and changes nothing
// else. Its own change of the text raises Change again at once; that inner
// run sees a longer text and does nothing.
//  - By index (no completions): a code whose pair value lies below the
//    list's number of entries chooses the entry with that index.
//  - By code (completions given, one per element of kBitCodes): a text equal
//    to one of the bit codes, character for character, becomes that code's
//    completion text; no entry is chosen.
struct TypedCodeLookup {
  platform::ComboBox* list;
  const std::vector<std::string>* completions = nullptr;

  void operator()() const;
};

// While the text is shorter than two characters, puts a "0" before it; each
// step raises Change, so a code list completes as soon as its text reaches
// two characters.
void PadCode(platform::TextBox& box);
void PadCode(platform::ComboBox& list);

// The commits of the code boxes and code lists: pad, then write the first
// two characters of the text (after any completion) as they stand.
void CommitCodeBox(platform::TextBox& box, int offset, record::ItemHex& hex);
void CommitCodeList(platform::ComboBox& list, int offset, record::ItemHex& hex);

}  // namespace editor
