#pragma once

#include <string>

namespace editor {

// The fixed texts of the Prefix and Suffix reference windows: the codes of
// the prefix and suffix bytes and what each stands for. Every line ends in
// CR LF, the last one too; a line that continues the one above it starts
// with five blanks.
const std::string& PrefixReferenceText();  // 25 lines
const std::string& SuffixReferenceText();  // 33 lines

}  // namespace editor
