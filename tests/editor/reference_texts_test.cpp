#include "editor/reference_texts.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstddef>
#include <string>
#include <vector>

namespace editor {
namespace {

// Splits at CR LF; fails the test on any text that does not end in CR LF or
// holds a CR or LF outside a CR LF pair.
std::vector<std::string> SplitCrLfLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find("\r\n", start);
    if (end == std::string::npos) {
      ADD_FAILURE() << "text does not end in CR LF";
      break;
    }
    std::string line = text.substr(start, end - start);
    EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << "lone CR or LF in: " << line;
    lines.push_back(std::move(line));
    start = end + 2;
  }
  return lines;
}

struct TextCase {
  const char* name;
  const std::string& (*text)();
  std::size_t line_count;
  std::vector<std::size_t> continuation_lines;  // zero-based
};

const TextCase kTexts[] = {
    {"prefix", PrefixReferenceText, 25, {2, 5, 8, 9, 12, 23}},
    {"suffix", SuffixReferenceText, 33, {}},
};

TEST(ReferenceTexts, LinesEndInCrLfTheLastToo) {
  for (const TextCase& c : kTexts) {
    const std::string& text = c.text();
    ASSERT_GE(text.size(), 2u) << c.name;
    EXPECT_EQ(text.substr(text.size() - 2), "\r\n") << c.name;
    EXPECT_NE(text.substr(text.size() - 4), "\r\n\r\n") << c.name << ": empty last line";
    EXPECT_EQ(SplitCrLfLines(text).size(), c.line_count) << c.name;
  }
}

// A code line is the code, one blank, then text; a continuation line is five
// blanks, then text.
TEST(ReferenceTexts, CodeAndContinuationLinesHaveTheirShape) {
  for (const TextCase& c : kTexts) {
    const std::vector<std::string> lines = SplitCrLfLines(c.text());
    ASSERT_EQ(lines.size(), c.line_count) << c.name;
    std::size_t next_continuation = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const std::string& line = lines[i];
      ASSERT_GT(line.size(), 5u) << c.name << " line " << i;
      const bool continuation = next_continuation < c.continuation_lines.size() &&
                                c.continuation_lines[next_continuation] == i;
      if (continuation) {
        ++next_continuation;
        EXPECT_EQ(line.substr(0, 5), "     ") << c.name << " line " << i;
        EXPECT_NE(line[5], ' ') << c.name << " line " << i;
      } else {
        EXPECT_TRUE(std::isxdigit(static_cast<unsigned char>(line[0])) &&
                    std::isxdigit(static_cast<unsigned char>(line[1])))
            << c.name << " line " << i << ": " << line;
        EXPECT_EQ(line[2], ' ') << c.name << " line " << i;
        EXPECT_NE(line[3], ' ') << c.name << " line " << i;
      }
    }
  }
}

TEST(ReferenceTexts, LinesByteForByte) {
  struct Case {
    const char* name;
    const std::string& (*text)();
    std::size_t index;
    const char* line;
  };
  const Case cases[] = {
      {"prefix", PrefixReferenceText, 0, "FF None"},
      {"prefix", PrefixReferenceText, 1,
       "00 + %To Hit : Bronze 1/5 - Iron 6/10 - Steel 11/15 - Silver 16/20 - Gold 21/30 - "
       "Platinium 31/40"},
      {"prefix", PrefixReferenceText, 2,
       "     - Mithril 41/60 - Meteoric 61/80 - Weird 81/100 - Strange 101/120"},
      {"prefix", PrefixReferenceText, 23, "     - Dragon's 51/60 - Wyrm's ? - Hydra's ?"},
      {"prefix", PrefixReferenceText, 24, "22 - Mana : Frog's 1/10 - Hyena's 11/25"},
      {"suffix", SuffixReferenceText, 0, "FF None"},
      {"suffix", SuffixReferenceText, 12,
       "1E - Damage from ennemis : Health -1 - Proctection -2 - Absorption -3 - Deflexion -4 - "
       "Osmosis -5/6"},
      {"suffix", SuffixReferenceText, 13,
       "1F + Life : the Fox 10/15 - the Jaguar 16/20 - the Eagle 21/30 - the Wolf 31/40 - the "
       "Tiger 41/50 - the Lion 51/60 - the Mammoth 61/80 - the Whale 81/100"},
      {"suffix", SuffixReferenceText, 32,
       "3D Damage : Quality 1/2 - Maiming: 3/5 - Slaying: 6/8 - Gore: 9/12 - Carnage 13/16 - "
       "Slaughter 17/20"},
  };
  for (const Case& c : cases) {
    const std::vector<std::string> lines = SplitCrLfLines(c.text());
    ASSERT_LT(c.index, lines.size()) << c.name;
    EXPECT_EQ(lines[c.index], c.line) << c.name << " line " << c.index;
  }
}

}  // namespace
}  // namespace editor
