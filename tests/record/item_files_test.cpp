#include "record/item_files.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "tests/ordinary_user.h"

namespace record {
namespace {

namespace fs = std::filesystem;

std::string Bytes(const std::array<uint8_t, 32>& a) { return {a.begin(), a.end()}; }
std::string Bytes(const std::array<uint8_t, 26>& a) { return {a.begin(), a.end()}; }

// A record in which every byte differs from its neighbours, the pass-through
// bytes included.
std::string PatternRecord() {
  std::string bytes;
  for (int n = 0; n < kRecordBytes; ++n) bytes.push_back(static_cast<char>(n * 7 + 3));
  return bytes;
}

std::string DigitsOf(const std::string& bytes) {
  std::string digits;
  for (char c : bytes) digits += ByteToPair(static_cast<uint8_t>(c));
  return digits;
}

class ItemFilesTest : public testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "record-files-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir = pattern;
    test_support::GiveToOrdinaryUser(dir);
    ASSERT_TRUE(hex.SetText(std::string(kHexChars, '5')));
    before = hex.Text();
  }
  void TearDown() override {
    std::error_code ignored;
    fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(dir, ignored);
  }

  std::string Path(const std::string& name) const { return (dir / name).string(); }

  void WriteFile(const std::string& path, const std::string& bytes) const {
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    ASSERT_TRUE(out.good());
  }

  std::string ReadFile(const std::string& path) const {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  // Everything in the folder, so a stray temporary file shows.
  std::vector<std::string> Entries() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) {
      names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }

  fs::path dir;
  ItemHex hex;
  std::string before;
};

TEST(ItemFileHeaders, HoldTheFormatsTexts) {
  const std::string itm = "ITM01.I'll get that di'Deri!" + std::string(4, '\0');
  const std::string zif = "ZORVANE ITEM DUMP FILE v1" + std::string(1, '\0');
  EXPECT_EQ(Bytes(ItmHeader), itm);
  EXPECT_EQ(Bytes(ZifMagic), zif);
}

struct KindCase {
  std::string path;
  ItemFileKind kind;
};
void PrintTo(const KindCase& c, std::ostream* os) {
  *os << testing::PrintToString(c.path);
}

class ReaderForTest : public testing::TestWithParam<KindCase> {};

TEST_P(ReaderForTest, ChoosesByTheLastFourCharactersInAnyCase) {
  EXPECT_EQ(ReaderFor(GetParam().path), GetParam().kind) << GetParam().path;
}

INSTANTIATE_TEST_SUITE_P(
    Paths, ReaderForTest,
    testing::Values(
        KindCase{"a.itm", ItemFileKind::Itm}, KindCase{"A.ITM", ItemFileKind::Itm},
        KindCase{"/x/y.Itm", ItemFileKind::Itm}, KindCase{"y.iTm", ItemFileKind::Itm},
        KindCase{".itm", ItemFileKind::Itm}, KindCase{"b.zif", ItemFileKind::Zif},
        KindCase{"b.ZIF", ItemFileKind::Zif}, KindCase{"b.Zif", ItemFileKind::Zif},
        KindCase{"x.itm.zif", ItemFileKind::Zif},
        KindCase{"x.zif.itm", ItemFileKind::Itm},
        KindCase{"x.itm ", ItemFileKind::None}, KindCase{"x.itm\"", ItemFileKind::None},
        KindCase{"\"x.zif\"", ItemFileKind::None}, KindCase{"x.zif ", ItemFileKind::None},
        KindCase{"itm", ItemFileKind::None}, KindCase{"", ItemFileKind::None},
        KindCase{"x.itmx", ItemFileKind::None}, KindCase{"x.txt", ItemFileKind::None},
        KindCase{"x_itm", ItemFileKind::None},
        KindCase{"/dir.itm/file", ItemFileKind::None}));

TEST_F(ItemFilesTest, RecordRoundTripsThroughBothFormatsAndAcross) {
  const std::string record = PatternRecord();
  ASSERT_TRUE(hex.SetText(DigitsOf(record)));

  ASSERT_TRUE(SaveItmFile(Path("a.itm"), hex).ok);
  ASSERT_TRUE(SaveZifFile(Path("a.zif"), hex).ok);
  EXPECT_EQ(ReadFile(Path("a.itm")), Bytes(ItmHeader) + record);
  EXPECT_EQ(ReadFile(Path("a.zif")), Bytes(ZifMagic) + record);

  ItemHex from_zif;
  ASSERT_EQ(LoadZifFile(Path("a.zif"), from_zif).outcome, LoadOutcome::Loaded);
  EXPECT_EQ(from_zif.Text(), DigitsOf(record));
  ASSERT_TRUE(SaveItmFile(Path("b.itm"), from_zif).ok);
  EXPECT_EQ(fs::file_size(Path("b.itm")), 400u);
  EXPECT_EQ(ReadFile(Path("b.itm")), ReadFile(Path("a.itm")));

  ItemHex from_itm;
  ASSERT_EQ(LoadItmFile(Path("b.itm"), from_itm).outcome, LoadOutcome::Loaded);
  ASSERT_TRUE(SaveZifFile(Path("b.zif"), from_itm).ok);
  EXPECT_EQ(ReadFile(Path("b.zif")), ReadFile(Path("a.zif")));
}

TEST_F(ItemFilesTest, ReaderIgnoresTheHeaderAndMakesUpperCaseDigits) {
  const std::string record = PatternRecord();
  WriteFile(Path("odd.itm"), std::string(32, '\xAB') + record);
  WriteFile(Path("odd.zif"), std::string(26, 'Q') + record);
  EXPECT_EQ(LoadItmFile(Path("odd.itm"), hex).outcome, LoadOutcome::Loaded);
  EXPECT_EQ(hex.Text(), DigitsOf(record));
  ASSERT_TRUE(hex.SetText(before));
  EXPECT_EQ(LoadZifFile(Path("odd.zif"), hex).outcome, LoadOutcome::Loaded);
  EXPECT_EQ(hex.Text(), DigitsOf(record));
}

struct LengthCase {
  ItemFileKind reader;
  size_t length;
};
void PrintTo(const LengthCase& c, std::ostream* os) {
  *os << (c.reader == ItemFileKind::Itm ? ".itm reader, " : ".zif reader, ")
      << c.length << " bytes";
}

class WrongLengthTest : public ItemFilesTest,
                        public testing::WithParamInterface<LengthCase> {};

TEST_P(WrongLengthTest, ReportsWrongLengthAndKeepsTheRecord) {
  const std::string path = Path("f.bin");
  WriteFile(path, std::string(GetParam().length, '\x11'));
  const LoadReport report = GetParam().reader == ItemFileKind::Itm
                                ? LoadItmFile(path, hex)
                                : LoadZifFile(path, hex);
  EXPECT_EQ(report.outcome, LoadOutcome::WrongLength) << GetParam().length;
  EXPECT_EQ(hex.Text(), before);
  EXPECT_EQ(fs::file_size(path), GetParam().length) << "a read never changes the file";
}

INSTANTIATE_TEST_SUITE_P(
    Lengths, WrongLengthTest,
    testing::Values(LengthCase{ItemFileKind::Itm, 0}, LengthCase{ItemFileKind::Itm, 393},
                    LengthCase{ItemFileKind::Itm, 394}, LengthCase{ItemFileKind::Itm, 399},
                    LengthCase{ItemFileKind::Itm, 401}, LengthCase{ItemFileKind::Itm, 800},
                    LengthCase{ItemFileKind::Zif, 0}, LengthCase{ItemFileKind::Zif, 393},
                    LengthCase{ItemFileKind::Zif, 395}, LengthCase{ItemFileKind::Zif, 399},
                    LengthCase{ItemFileKind::Zif, 400}, LengthCase{ItemFileKind::Zif, 401}));

TEST_F(ItemFilesTest, MissingPathCannotBeOpenedAndNothingAppears) {
  for (const std::string& path : {Path("missing.itm"), Path("no-folder/x.itm"),
                                  std::string()}) {
    const LoadReport report = LoadItmFile(path, hex);
    EXPECT_EQ(report.outcome, LoadOutcome::CannotOpen) << path;
    EXPECT_FALSE(report.reason.empty()) << path;
    EXPECT_EQ(LoadZifFile(path, hex).outcome, LoadOutcome::CannotOpen) << path;
  }
  EXPECT_EQ(hex.Text(), before);
  EXPECT_TRUE(Entries().empty());
}

TEST_F(ItemFilesTest, FolderNamedLikeAnItemCannotBeOpened) {
  fs::create_directory(Path("x.itm"));
  const LoadReport report = LoadItmFile(Path("x.itm"), hex);
  EXPECT_EQ(report.outcome, LoadOutcome::CannotOpen);
  EXPECT_FALSE(report.reason.empty());
  EXPECT_EQ(hex.Text(), before);
}

TEST_F(ItemFilesTest, FifoNamedLikeAnItemReturnsAtOnce) {
  ASSERT_EQ(::mkfifo(Path("x.itm").c_str(), 0600), 0);
  const auto start = std::chrono::steady_clock::now();
  const LoadReport report = LoadItmFile(Path("x.itm"), hex);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
  EXPECT_EQ(report.outcome, LoadOutcome::CannotOpen);
  EXPECT_FALSE(report.reason.empty());
  EXPECT_EQ(hex.Text(), before);
}

TEST_F(ItemFilesTest, DeviceIsNeverRead) {
  // /dev/zero would hand over 400 zero bytes to a reader that did not look.
  fs::create_symlink("/dev/zero", Path("zero.itm"));
  EXPECT_EQ(LoadItmFile(Path("zero.itm"), hex).outcome, LoadOutcome::CannotOpen);
  EXPECT_EQ(LoadZifFile("/dev/zero", hex).outcome, LoadOutcome::CannotOpen);
  EXPECT_EQ(hex.Text(), before);
}

TEST_F(ItemFilesTest, UnreadableFileCannotBeOpened) {
  test_support::RunAsOrdinaryUser([&] {
    WriteFile(Path("locked.itm"), std::string(400, '\x22'));
    fs::permissions(Path("locked.itm"), fs::perms::none);
    const LoadReport report = LoadItmFile(Path("locked.itm"), hex);
    EXPECT_EQ(report.outcome, LoadOutcome::CannotOpen);
    EXPECT_EQ(report.reason, std::strerror(EACCES));
    EXPECT_EQ(hex.Text(), before);
  });
}

TEST_F(ItemFilesTest, SaveOverALongerFileLeavesExactlyTheFormatsLength) {
  WriteFile(Path("long.itm"), std::string(1000, '\x33'));
  WriteFile(Path("long.zif"), std::string(1000, '\x33'));
  ASSERT_TRUE(SaveItmFile(Path("long.itm"), hex).ok);
  ASSERT_TRUE(SaveZifFile(Path("long.zif"), hex).ok);
  EXPECT_EQ(fs::file_size(Path("long.itm")), 400u);
  EXPECT_EQ(fs::file_size(Path("long.zif")), 394u);
  EXPECT_EQ(Entries(), (std::vector<std::string>{"long.itm", "long.zif"}));
}

TEST_F(ItemFilesTest, PairsAreSavedAsTheirPairValue) {
  hex.PutHexByte(4, "zz");
  hex.PutHexByte(5, "0a");
  hex.PutHexByte(332, "0A");
  hex.PutHexByte(333, "1G");
  hex.PutHexByte(217, "\xE9\xE9");
  hex.PutHexByte(218, "ff");
  ASSERT_TRUE(SaveItmFile(Path("pairs.itm"), hex).ok);
  const std::string file = ReadFile(Path("pairs.itm"));
  ASSERT_EQ(file.size(), 400u);
  EXPECT_EQ(file[32 + 4], '\x00');
  EXPECT_EQ(file[32 + 5], '\x0A');
  EXPECT_EQ(file[32 + 332], '\x0A');
  EXPECT_EQ(file[32 + 333], '\x01');
  EXPECT_EQ(file[32 + 217], '\x00');
  EXPECT_EQ(file[32 + 218], '\xFF');
  ItemHex loaded;
  ASSERT_EQ(LoadItmFile(Path("pairs.itm"), loaded).outcome, LoadOutcome::Loaded);
  EXPECT_EQ(loaded.GetHexByte(4), "00");
  EXPECT_EQ(loaded.GetHexByte(5), "0A");
}

TEST_F(ItemFilesTest, SaveKeepsThePermissionBitsOfTheFileItReplaces) {
  WriteFile(Path("mode.itm"), "old");
  fs::permissions(Path("mode.itm"), fs::perms::owner_read | fs::perms::owner_write |
                                        fs::perms::group_read);
  ASSERT_TRUE(SaveItmFile(Path("mode.itm"), hex).ok);
  EXPECT_EQ(fs::status(Path("mode.itm")).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

  const mode_t mask = ::umask(022);
  ASSERT_TRUE(SaveZifFile(Path("new.zif"), hex).ok);
  ::umask(mask);
  EXPECT_EQ(fs::status(Path("new.zif")).permissions() & fs::perms::all,
            static_cast<fs::perms>(0644));
}

TEST_F(ItemFilesTest, SaveThroughASymbolicLinkKeepsTheLink) {
  WriteFile(Path("real.itm"), "old");
  fs::create_symlink("real.itm", Path("link.itm"));
  ASSERT_TRUE(SaveItmFile(Path("link.itm"), hex).ok);
  EXPECT_TRUE(fs::is_symlink(Path("link.itm")));
  EXPECT_EQ(fs::file_size(Path("real.itm")), 400u);
}

struct FileState {
  std::string bytes;
  mode_t mode;
  uid_t owner;
  gid_t group;
  bool operator==(const FileState&) const = default;
};
void PrintTo(const FileState& f, std::ostream* os) {
  *os << f.bytes.size() << " bytes, mode " << std::oct << f.mode << std::dec << ", owner "
      << f.owner << ", group " << f.group;
}

// Who made the old file: the user who saves over it, or someone else (root).
enum class Maker { TheUser, AnotherUser };

class FileOwnershipTest : public ItemFilesTest {
 protected:
  FileState StateOf(const std::string& path) const {
    struct stat st {};
    EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
    return {ReadFile(path), st.st_mode & 07777, st.st_uid, st.st_gid};
  }
  // The old file: made by root for another user's file, else by the user,
  // and given the group when one is named.
  void MakeOldFile(const std::string& path, Maker maker, mode_t mode,
                   std::optional<gid_t> group = std::nullopt) {
    if (maker == Maker::AnotherUser && ::geteuid() != 0) {
      GTEST_SKIP() << "only root can make a file of another user";
    }
    auto make = [&] {
      WriteFile(path, "old item, kept whole");
      if (group) {
        ASSERT_EQ(::chown(path.c_str(), static_cast<uid_t>(-1), *group), 0);
      }
      ASSERT_EQ(::chmod(path.c_str(), mode), 0);
    };
    maker == Maker::TheUser ? test_support::RunAsOrdinaryUser(make) : make();
  }
};

struct ProtectedCase {
  const char* what;
  Maker maker;
  mode_t mode;
  bool throughLink;  // saved through a symbolic link the user made
};
void PrintTo(const ProtectedCase& c, std::ostream* os) { *os << c.what; }

class ProtectedFileTest : public FileOwnershipTest,
                          public testing::WithParamInterface<ProtectedCase> {};

// Renaming over a file needs only the folder's permission; a save must not
// take a file the user may not write.
TEST_P(ProtectedFileTest, SaveOverAFileTheUserMayNotWriteIsRefused) {
  const ProtectedCase& c = GetParam();
  MakeOldFile(Path("keep.itm"), c.maker, c.mode);
  if (IsSkipped()) return;
  const std::string target = c.throughLink ? Path("link.itm") : Path("keep.itm");
  const FileState old = StateOf(Path("keep.itm"));
  test_support::RunAsOrdinaryUser([&] {
    if (c.throughLink) fs::create_symlink("keep.itm", target);
    for (auto save : {SaveItmFile, SaveZifFile}) {
      const SaveReport report = save(target, hex);
      EXPECT_FALSE(report.ok);
      EXPECT_EQ(report.reason, std::strerror(EACCES));
    }
  });
  EXPECT_EQ(StateOf(Path("keep.itm")), old);
  EXPECT_EQ(Entries().size(), c.throughLink ? 2u : 1u) << "no temporary file left";
}

INSTANTIATE_TEST_SUITE_P(
    Files, ProtectedFileTest,
    testing::Values(ProtectedCase{"own file, read-only", Maker::TheUser, 0444, false},
                    ProtectedCase{"own file, read-only, through a link", Maker::TheUser, 0444,
                                  true},
                    ProtectedCase{"another user's file, read-only", Maker::AnotherUser, 0444,
                                  false},
                    ProtectedCase{"another user's file, writable by its owner alone",
                                  Maker::AnotherUser, 0644, false}));

// A file the user may write is replaced, keeping its mode and, as far as the
// system lets the user, its owner and its group.
TEST_F(FileOwnershipTest, ReplacedFileKeepsItsModeAndTheGroupTheUserMayGive) {
  const std::optional<gid_t> group = test_support::SecondGroupOfOrdinaryUser();
  if (!group) GTEST_SKIP() << "the user belongs to no second group";
  const struct {
    const char* name;
    Maker maker;
    mode_t mode;
  } cases[] = {
      {"own.itm", Maker::TheUser, 0640},
      {"others_writable_by_all.itm", Maker::AnotherUser, 0666},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    MakeOldFile(Path(c.name), c.maker, c.mode, group);
    if (IsSkipped()) return;
    const FileState old = StateOf(Path(c.name));
    test_support::RunAsOrdinaryUser([&] {
      ASSERT_TRUE(SaveItmFile(Path(c.name), hex).ok);
      const FileState now = StateOf(Path(c.name));
      EXPECT_EQ(now.bytes.size(), 400u);
      EXPECT_EQ(now.mode, c.mode);
      EXPECT_EQ(now.group, *group);
      // The system lets no ordinary user give a file away.
      EXPECT_EQ(now.owner, c.maker == Maker::TheUser ? old.owner : ::geteuid());
    });
  }
}

TEST_F(FileOwnershipTest, RootReplacingAnotherUsersFileKeepsItsOwnerAndGroup) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root can keep another user as the owner";
  const test_support::OrdinaryUser user = test_support::TheOrdinaryUser();
  WriteFile(Path("theirs.itm"), "old");
  ASSERT_EQ(::chown(Path("theirs.itm").c_str(), user.uid, user.extraGroup), 0);
  ASSERT_EQ(::chmod(Path("theirs.itm").c_str(), 0604), 0);
  ASSERT_TRUE(SaveZifFile(Path("theirs.itm"), hex).ok);
  const FileState now = StateOf(Path("theirs.itm"));
  EXPECT_EQ(now.bytes.size(), 394u);
  EXPECT_EQ((FileState{now.bytes, 0604, user.uid, user.extraGroup}), now);
}

struct FailingTarget {
  const char* what;
  std::string name;  // inside the test folder
};
void PrintTo(const FailingTarget& c, std::ostream* os) { *os << c.what; }

class SaveFailureTest : public ItemFilesTest,
                        public testing::WithParamInterface<FailingTarget> {};

TEST_P(SaveFailureTest, ReportsTheReasonAndLeavesNothingBehind) {
  fs::create_directory(Path("folder.itm"));
  WriteFile(Path("folder.itm/inside"), "kept");
  ASSERT_EQ(::mkfifo(Path("pipe.itm").c_str(), 0600), 0);
  const std::vector<std::string> entries = Entries();

  for (auto save : {SaveItmFile, SaveZifFile}) {
    const SaveReport report = save(Path(GetParam().name), hex);
    EXPECT_FALSE(report.ok) << GetParam().what;
    EXPECT_FALSE(report.reason.empty()) << GetParam().what;
  }
  EXPECT_EQ(Entries(), entries) << GetParam().what;
  EXPECT_EQ(ReadFile(Path("folder.itm/inside")), "kept");
  EXPECT_TRUE(fs::is_fifo(Path("pipe.itm")));
}

INSTANTIATE_TEST_SUITE_P(
    Targets, SaveFailureTest,
    testing::Values(FailingTarget{"folder that does not exist", "no-folder/x.itm"},
                    FailingTarget{"target is a folder", "folder.itm"},
                    FailingTarget{"path ends in a slash", "new.itm/"},
                    FailingTarget{"target is a FIFO", "pipe.itm"}));

// Caps the size of any file this process writes, as a full disk would.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    old_handler_ = std::signal(SIGXFSZ, SIG_IGN);
    ::getrlimit(RLIMIT_FSIZE, &old_);
    rlimit capped = old_;
    capped.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &capped);
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, old_handler_);
  }

 private:
  rlimit old_{};
  void (*old_handler_)(int);
};

TEST_F(ItemFilesTest, FailedWriteLeavesTheOldFileWholeAndNoTemporaryFile) {
  const std::string old = Bytes(ItmHeader) + PatternRecord();
  WriteFile(Path("keep.itm"), old);
  SaveReport report{true, {}};
  {
    const FileSizeLimit limit(100);
    report = SaveItmFile(Path("keep.itm"), hex);
  }
  EXPECT_FALSE(report.ok);
  EXPECT_FALSE(report.reason.empty());
  EXPECT_EQ(ReadFile(Path("keep.itm")), old);
  EXPECT_EQ(Entries(), std::vector<std::string>{"keep.itm"});
}

TEST_F(ItemFilesTest, SaveIntoAReadOnlyFolderFailsAndKeepsTheOldFile) {
  const std::string old = Bytes(ItmHeader) + PatternRecord();
  test_support::RunAsOrdinaryUser([&] {
    WriteFile(Path("keep.itm"), old);
    fs::permissions(dir, static_cast<fs::perms>(0555));
    const SaveReport report = SaveItmFile(Path("keep.itm"), hex);
    fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add);
    EXPECT_FALSE(report.ok);
    EXPECT_EQ(report.reason, std::strerror(EACCES));
  });
  EXPECT_EQ(ReadFile(Path("keep.itm")), old);
  EXPECT_EQ(Entries(), std::vector<std::string>{"keep.itm"});
}

}  // namespace
}  // namespace record
