#include "browser/browser_place.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <vector>

#include "temp_folder.h"

namespace browser {
namespace {

using browser_test::TempFolder;

TEST(FormatPlaceNumber, WritesTheFileForm) {
  const struct {
    float value;
    const char* text;
  } cases[] = {
      {98, " 98"},          {0, " 0"},           {-0.0f, " 0"},
      {-5, "-5"},           {5.6f, " 5.6"},      {-5.6f, "-5.6"},
      {1.0f / 3, " 0.3333333"}, {1234567, " 1234567"}, {2.5e-3f, " 0.0025"},
      {123456789.0f, " 1.234568E+08"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatPlaceNumber(c.value), c.text) << c.value;
}

TEST(FormatBrowserPlace, WritesFourLinesInOrderWithCrLf) {
  EXPECT_EQ(FormatBrowserPlace({1470, 1560, 5325, 4695}),
            "FileWindowTop= 98\r\nFileWindowLeft= 104\r\n"
            "FileWindowHeight= 355\r\nFileWindowWidth= 313\r\n");
  EXPECT_EQ(FormatBrowserPlace({-75, 84, 0, 1}),
            "FileWindowTop=-5\r\nFileWindowLeft= 5.6\r\n"
            "FileWindowHeight= 0\r\nFileWindowWidth= 0.06666667\r\n");
}

TEST(ReadPlaceTwips, ReadsWhatTheWriterWritesAndRefusesTheRest) {
  const struct {
    const char* text;
    std::optional<float> twips;
  } cases[] = {
      {" 98", 1470},     {"-5", -75},        {" 5.6", 84},      {"5.6  ", 84},
      {"+2", 30},        {".5", 7.5f},       {"-.5", -7.5f},    {" 1E+02", 1500},
      {"1e2", 1500},     {"1D2", 1500},      {"\t7\t", 105},    {"", std::nullopt},
      {"   ", std::nullopt}, {"abc", std::nullopt}, {"5x", std::nullopt}, {"5 5", std::nullopt},
      {".", std::nullopt}, {"-", std::nullopt}, {"1e", std::nullopt}, {"5,6", std::nullopt},
      {"inf", std::nullopt}, {"nan", std::nullopt}, {"1e38", std::nullopt},  // 15e38 overflows
  };
  for (const auto& c : cases) {
    const std::optional<float> got = ReadPlaceTwips(c.text);
    ASSERT_EQ(got.has_value(), c.twips.has_value()) << '"' << c.text << '"';
    if (got) {
      EXPECT_FLOAT_EQ(*got, *c.twips) << c.text;
    }
  }
}

// Records what a file applies, in order; refuses a field when asked to.
struct Recorder {
  std::vector<std::pair<PlaceField, float>> applied;
  std::optional<PlaceField> refuse;
  PlaceSetter Setter() {
    return [this](PlaceField field, float twips) {
      if (refuse == field) return false;
      applied.emplace_back(field, twips);
      return true;
    };
  }
};

using Applied = std::vector<std::pair<PlaceField, float>>;
constexpr auto T = PlaceField::Top, L = PlaceField::Left, H = PlaceField::Height,
               W = PlaceField::Width;

TEST(ApplyBrowserPlace, AppliesKeyLinesInFileOrderAndStopsAtTheFirstBadOne) {
  const struct {
    const char* name;
    std::string text;
    Applied applied;
  } cases[] = {
      {"as written", FormatBrowserPlace({1470, 1560, 5325, 4695}),
       {{T, 1470}, {L, 1560}, {H, 5325}, {W, 4695}}},
      {"reverse order", "FileWindowWidth=4\r\nFileWindowHeight=3\r\nFileWindowLeft=2\r\nFileWindowTop=1\r\n",
       {{W, 60}, {H, 45}, {L, 30}, {T, 15}}},
      {"capitals and mixed case", "FILEWINDOWTOP=1\r\nfilewindowleft=2\r\nFileWINDOWHeight=3\r\n",
       {{T, 15}, {L, 30}, {H, 45}}},
      {"doubled key: both applied, the later last", "FileWindowTop=1\r\nFileWindowTop=2\r\n",
       {{T, 15}, {T, 30}}},
      {"empty value stops the reading", "FileWindowTop=\r\nFileWindowLeft=2\r\n", {}},
      {"letters stop after earlier lines", "FileWindowLeft=2\r\nFileWindowTop=x\r\nFileWindowWidth=4\r\n",
       {{L, 30}}},
      {"negative and fraction", "FileWindowTop=-5\r\nFileWindowLeft= 5.6\r\n", {{T, -75}, {L, 84}}},
      {"other and empty lines skipped", "[place]\r\n\r\nFileWindowTop=1\r\nnote\r\nFileWindowWidth=2",
       {{T, 15}, {W, 30}}},
      {"a blank before the key or the sign skips the line", " FileWindowTop=1\r\nFileWindowTop =2\r\n",
       {}},
      {"lone CR and lone LF end lines", "FileWindowTop=1\rFileWindowLeft=2\nFileWindowHeight=3", {{T, 15}, {L, 30}, {H, 45}}},
      {"a number too large for single precision stops", "FileWindowTop=1e38\r\nFileWindowLeft=2\r\n", {}},
  };
  for (const auto& c : cases) {
    Recorder recorder;
    ApplyBrowserPlace(c.text, recorder.Setter());
    EXPECT_EQ(recorder.applied, c.applied) << c.name;
  }
}

TEST(ApplyBrowserPlace, StopsAtALineTheWindowRefuses) {
  Recorder recorder;
  recorder.refuse = H;
  ApplyBrowserPlace(FormatBrowserPlace({15, 30, 45, 60}), recorder.Setter());
  EXPECT_EQ(recorder.applied, (Applied{{T, 15}, {L, 30}}));
}

TEST(WindowAcceptsPlace, OffScreenPlacesYesNegativeSizesNo) {
  const struct {
    PlaceField field;
    float twips;
    bool accepted;
  } cases[] = {
      {T, -75, true},   {L, -30000, true}, {H, 0, true},          {W, 84, true},
      {H, -15, false},  {W, -1, false},    {T, 3e9f, false},      {L, -3e9f, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(WindowAcceptsPlace(c.field, c.twips), c.accepted) << c.twips;
  }
}

class PlaceFileTest : public testing::Test {
 protected:
  std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  TempFolder temp;
};

TEST_F(PlaceFileTest, PathIsZolvIniInTheSettingsFolder) {
  EXPECT_EQ(BrowserPlacePath("/home/anna/.config/app"), "/home/anna/.config/app/ZOLV.ini");
}

TEST_F(PlaceFileTest, MissingFileFolderAndFifoApplyNothingAndCreateNothing) {
  temp.MakeFolder("folder.ini");
  ASSERT_EQ(::mkfifo(temp.StdPath("fifo.ini").c_str(), 0600), 0);
  for (const char* name : {"missing.ini", "folder.ini", "fifo.ini"}) {
    Recorder recorder;
    LoadBrowserPlaceFile(temp.StdPath(name), recorder.Setter());  // must not wait on the FIFO
    EXPECT_TRUE(recorder.applied.empty()) << name;
  }
  EXPECT_FALSE(std::filesystem::exists(temp.path() / "missing.ini"));
}

TEST_F(PlaceFileTest, SaveCreatesTheFolderAndLoadReadsItBack) {
  const std::string path = BrowserPlacePath(temp.StdPath("config/app"));
  const PlaceSaveResult saved = SaveBrowserPlaceFile(path, {-75, 84, 5325, 4695});
  ASSERT_TRUE(saved.ok) << saved.reason;
  EXPECT_EQ(ReadAll(path), FormatBrowserPlace({-75, 84, 5325, 4695}));

  Recorder recorder;
  LoadBrowserPlaceFile(path, recorder.Setter());
  EXPECT_EQ(recorder.applied, (Applied{{T, -75}, {L, 84}, {H, 5325}, {W, 4695}}));
}

TEST_F(PlaceFileTest, SaveReplacesTheWholeFile) {
  const std::string path = temp.StdPath("ZOLV.ini");
  temp.MakeFile("ZOLV.ini", "FileWindowTop= 1\r\nsomething long that must go away\r\n");
  ASSERT_TRUE(SaveBrowserPlaceFile(path, {15, 15, 15, 15}).ok);
  EXPECT_EQ(ReadAll(path), FormatBrowserPlace({15, 15, 15, 15}));
}

TEST_F(PlaceFileTest, FailedSaveReportsTheReasonAndLeavesNoFile) {
  // A file where the settings folder should be: no folder can be made there.
  temp.MakeFile("blocker", "x");
  const std::string path = BrowserPlacePath(temp.StdPath("blocker/app"));
  const PlaceSaveResult saved = SaveBrowserPlaceFile(path, {1, 2, 3, 4});
  EXPECT_FALSE(saved.ok);
  EXPECT_FALSE(saved.reason.empty());

  // A folder in the file's place cannot be replaced; it stays as it was.
  temp.MakeFolder("ZOLV.ini/inside");
  const PlaceSaveResult over = SaveBrowserPlaceFile(temp.StdPath("ZOLV.ini"), {1, 2, 3, 4});
  EXPECT_FALSE(over.ok);
  EXPECT_TRUE(std::filesystem::is_directory(temp.path() / "ZOLV.ini" / "inside"));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(temp.path()),
                          std::filesystem::directory_iterator()),
            2);  // no temporary file left behind
}

}  // namespace
}  // namespace browser
