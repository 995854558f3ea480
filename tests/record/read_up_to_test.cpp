#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "record/whole_file.h"

namespace record {
namespace {

namespace fs = std::filesystem;

class ReadUpToTest : public testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "read-up-to-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir = pattern;
  }
  void TearDown() override {
    std::error_code ignored;
    fs::remove_all(dir, ignored);
  }
  std::string Write(const std::string& name, const std::string& bytes) const {
    const std::string path = (dir / name).string();
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }

  fs::path dir;
};

// Longer than the reader's own block, so that a read in several steps shows.
const std::string kLong = [] {
  std::string bytes;
  for (int i = 0; i < 20000; ++i) bytes.push_back(static_cast<char>('a' + i % 26));
  return bytes;
}();

struct RegularCase {
  const char* what;
  std::string bytes;
  size_t most;
  std::string expected;
};

void PrintTo(const RegularCase& c, std::ostream* os) { *os << c.what; }

class ReadUpToRegularTest : public ReadUpToTest, public testing::WithParamInterface<RegularCase> {};

TEST_P(ReadUpToRegularTest, ReadsToTheEndOrTheLimit) {
  const RegularCase& c = GetParam();
  EXPECT_EQ(ReadUpTo(Write("file", c.bytes), c.most), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReadUpToRegularTest,
    testing::Values(RegularCase{"empty", "", 64, ""},
                    RegularCase{"short, whole", "four\nlines\r\n", 64, "four\nlines\r\n"},
                    RegularCase{"exactly the limit", "abcd", 4, "abcd"},
                    RegularCase{"longer than the limit, cut", "abcdef", 4, "abcd"},
                    RegularCase{"many blocks, whole", kLong, 1 << 20, kLong},
                    RegularCase{"many blocks, cut inside one", kLong, 12345, kLong.substr(0, 12345)}));

TEST_F(ReadUpToTest, ReadsASystemFileThatIsSizedEmpty) {
  const std::optional<std::string> table = ReadUpTo("/proc/self/mountinfo", 1 << 24);
  ASSERT_TRUE(table);
  EXPECT_NE(table->find(" / "), std::string::npos);
}

TEST_F(ReadUpToTest, GivesNothingForWhatIsNoRegularFile) {
  const std::string fifo = (dir / "fifo").string();
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);  // never waited on: the test would time out
  for (const std::string& path : {fifo, dir.string(), (dir / "missing").string(),
                                  std::string("/dev/zero")}) {
    EXPECT_EQ(ReadUpTo(path, 64), std::nullopt) << path;
  }
}

}  // namespace
}  // namespace record
