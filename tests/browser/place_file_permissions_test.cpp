// The settings file is written by the item files' writer, so it is refused
// and kept as it was where the user may not write, like an item file.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>

#include "browser/browser_place.h"
#include "temp_folder.h"
#include "tests/ordinary_user.h"

namespace browser {
namespace {

using browser_test::TempFolder;

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(PlaceFilePermissions, WhatTheUserMayNotWriteIsRefusedAndKeptAsItWas) {
  const struct {
    const char* what;
    mode_t fileMode, folderMode;
  } cases[] = {
      {"write-protected settings file", 0444, 0755},
      {"read-only settings folder", 0644, 0555},
  };
  const std::string old = "FileWindowTop= 1\r\n";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder temp;
    test_support::GiveToOrdinaryUser(temp.path().string());
    const std::string folder = temp.StdPath("settings");
    const std::string path = BrowserPlacePath(folder);
    test_support::RunAsOrdinaryUser([&] {
      temp.MakeFile("settings/ZOLV.ini", old);
      ASSERT_EQ(::chmod(path.c_str(), c.fileMode), 0);
      ASSERT_EQ(::chmod(folder.c_str(), c.folderMode), 0);
      const PlaceSaveResult saved = SaveBrowserPlaceFile(path, {15, 15, 15, 15});
      EXPECT_FALSE(saved.ok);
      EXPECT_EQ(saved.reason, std::strerror(EACCES));
      ASSERT_EQ(::chmod(folder.c_str(), 0755), 0);
    });
    EXPECT_EQ(ReadAll(path), old);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder),
                            std::filesystem::directory_iterator()),
              1)
        << "no temporary file left";
  }
}

}  // namespace
}  // namespace browser
