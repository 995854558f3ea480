#include "editor/form1.h"
#include "platform/record_text.h"
#include "platform/services.h"
#include "platform/system_path.h"
#include "record/item_files.h"

namespace editor {

void Form1::Load() {
  platform::CenterOnScreen(*this);
  const QString& commandLine = commandLine_;
  if (commandLine.isEmpty()) {
    ItemHex = record::ItemHex();
    ShowItem();
    return;
  }
  OpenItemFile(commandLine);
  // The folder part becomes the current folder, whatever the read found; a
  // folder that cannot be entered leaves the current folder as it was.
  const int lastSeparator = commandLine.lastIndexOf('/');
  if (lastSeparator >= 0) platform::ChangeFolder(commandLine.left(lastSeparator + 1));
}

void Form1::OpenItemFile(const QString& path) {
  const std::string localPath = platform::PathToSystem(path).toStdString();
  const record::ItemFileKind kind = record::ReaderFor(localPath);
  record::LoadReport report;
  if (kind == record::ItemFileKind::Itm) {
    report = record::LoadItmFile(localPath, ItemHex);
  } else if (kind == record::ItemFileKind::Zif) {
    report = record::LoadZifFile(localPath, ItemHex);
  } else {
    return;
  }
  switch (report.outcome) {
    case record::LoadOutcome::Loaded:
      ShowItem();
      break;
    case record::LoadOutcome::WrongLength:
      Text_iName.SetText("FileLenght Error");
      platform::Beep();
      break;
    case record::LoadOutcome::CannotOpen:
      platform::MsgBox("Error: Cannot open the item file " + platform::ShownPath(path) + "\r" +
                       QString::fromStdString(report.reason));
      break;
  }
}

void Form1::Unload() {
  SetWindowState(platform::WindowState::Normal);
  UnloadBrowser();
  platform::EndProgram();
}

void Form1::Text_TempEar_Change() {
  const QString text = Text_TempEar.Text();
  if (text.size() != record::kHexChars) return;
  if (ItemHex.SetText(platform::ToRecordText(text))) ShowItem();
}

}  // namespace editor
