#include "browser/folder_paths.h"
#include "browser/form2.h"
#include "platform/services.h"
#include "platform/system_path.h"
#include "record/item_files.h"

// What clicks and keys on the browser's list do.
namespace browser {

namespace {

constexpr int kBackspace = 8, kEnter = 13;
const QString kParent = QStringLiteral("..");

}  // namespace

void Form2::ListView1_ItemClick(const QString& text, const QString& imageKey) {
  Text3 = text;
  Text2 = imageKey;
  if (imageKey != kItemKey) return;
  const QString path = JoinPath(Dir1.Path(), text);
  const record::ItemFileKind kind = record::ReaderFor(platform::PathToSystem(path).toStdString());
  if (kind != record::ItemFileKind::None && openItem_) openItem_(path);
}

void Form2::ListView1_DblClick() { EnterRecordedEntry(); }

void Form2::ListView1_KeyPress(int& keyAscii) {
  if (keyAscii == kBackspace) {
    if (!EndsInSeparator(Dir1.Path())) EnterFolder(Dir1.Path() + kSeparator + kParent);
  } else if (keyAscii == kEnter) {
    EnterRecordedEntry();
  }
}

void Form2::EnterRecordedEntry() {
  if (Text2 == kDirKey) {
    if (Text3 == kParent) {
      EnterFolder(Dir1.Path() + kSeparator + kParent);
    } else {
      EnterFolder(EndsInSeparator(Text1) ? Dir1.Path() + Text3
                                         : Dir1.Path() + kSeparator + Text3);
    }
  }
  // Entering a folder lists it, which empties the recorded entry.
  if (Text2 == kDriveKey) {
    // A drive entry that names no drive any more: back on the listed one.
    if (!Drive1.SetDrive(Text3)) Drive1.SetDriveOf(Dir1.Path());
  }
}

void Form2::EnterFolder(const QString& target) {
  QString reason;
  if (!Dir1.SetPath(target, &reason)) {
    platform::MsgBox(QStringLiteral("Error: Cannot open the folder ") +
                     platform::ShownPath(ResolvePath(target)) + QChar(13) + reason);
  }
}

void Form2::Drive1_Change() {
  // A drive that cannot be read puts the drive model back on the listed
  // folder's drive, which runs this handler once more and finds that
  // folder there: the listing stays as it was, without a message.
  if (!EnterChosenDrive()) Drive1.SetDriveOf(Dir1.Path());
}

bool Form2::EnterChosenDrive() {
  const QString folder = Drive1.CurrentFolder();
  if (Dir1.SetPath(folder)) return true;
  // The folder last listed there is gone: the drive's root, if it is ready.
  const QString root = Drive1.DriveMountPoint();
  return folder != root && Dir1.SetPath(root);
}

}  // namespace browser
