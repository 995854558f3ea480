#pragma once
// A browser window over temporary folders: the settings folder, the current
// folder and the drive table are the test's own, and every message box is
// answered and recorded.

#include <QDir>
#include <QStringList>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>

#include "browser/form2.h"
#include "platform/form.h"
#include "platform/mount_table.h"
#include "platform/testing/message_box_script.h"
#include "platform/testing/user_input.h"
#include "platform/volume_labels.h"
#include "temp_folder.h"

namespace browser_test {

// A line of /proc/self/mountinfo.
inline std::string MountLine(const QString& point, const std::string& source) {
  return "30 1 8:1 / " + point.toStdString() + " rw - ext4 " + source + " rw\n";
}

class BrowserTest : public ::testing::Test {
 protected:
  void SetUp() override {
    startFolder_ = QDir::currentPath();
    oldConfig_ = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", config.Path().toUtf8());
    // Root and one data volume labelled "Data".
    files.MakeFolder("disk");
    mounts = MountLine("/", "/dev/fake-root") + MountLine(files.Path("disk"), "/dev/fake-disk");
    platform::SetMountTableSource([this] { return mounts; });
    platform::SetVolumeLabelSource(
        [] { return platform::VolumeLabels{{"/dev/fake-disk", "Data"}}; });
  }

  void TearDown() override {
    handle_.reset();
    platform::testing::FlushDeferredDeletes();
    platform::SetMountTableSource(nullptr);
    platform::SetVolumeLabelSource(nullptr);
    QDir::setCurrent(startFolder_);
    qputenv("XDG_CONFIG_HOME", oldConfig_);
  }

 public:
  // Loads the browser with the given current folder, as the editor's first
  // resize does.
  browser::Form2& Open(const QString& currentFolder) {
    EXPECT_TRUE(QDir::setCurrent(currentFolder));
    handle_.emplace([this] {
      return std::make_unique<browser::Form2>([this](const QString& path) { opened << path; });
    });
    return **handle_;
  }
  browser::Form2& form() { return **handle_; }
  bool Loaded() const { return handle_ && handle_->IsLoaded(); }

  // The entries as "key:text", in order.
  QStringList Entries() {
    QStringList entries;
    const platform::ListView& list = form().ListView1;
    for (int i = 0; i < list.ItemCount(); ++i) entries << list.ItemImageKey(i) + ':' + list.ItemText(i);
    return entries;
  }
  int IndexOf(const QString& text) {
    const platform::ListView& list = form().ListView1;
    for (int i = 0; i < list.ItemCount(); ++i) {
      if (list.ItemText(i) == text) return i;
    }
    ADD_FAILURE() << "no entry " << text.toStdString();
    return -1;
  }
  void Click(const QString& text) { form().ListView1.ClickItem(IndexOf(text)); }
  void DoubleClick(const QString& text) { form().ListView1.DoubleClickItem(IndexOf(text)); }
  void Press(Qt::Key key) { platform::testing::PressKey(form().ListView1, key); }

  // The drive entries as the browser shows them, for the fixture's table.
  QStringList DriveEntries() const {
    return {"Drive:/", "Drive:" + files.Path("disk") + " [DATA]"};
  }
  QString PlaceFile() const { return config.Path("quorvelin-item-editor/ZOLV.ini"); }
  std::string ReadPlaceFile() const {
    std::ifstream in(PlaceFile().toStdString(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  void WritePlaceFile(const std::string& text) const {
    config.MakeFile("quorvelin-item-editor/ZOLV.ini", text);
  }

  TempFolder files, config;
  std::string mounts;
  QStringList opened;
  platform::testing::MessageBoxScript boxes;

 private:
  std::optional<platform::FormHandle<browser::Form2>> handle_;
  QString startFolder_;
  QByteArray oldConfig_;
};

}  // namespace browser_test
