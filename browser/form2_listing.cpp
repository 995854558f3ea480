#include "browser/background_scan.h"
#include "browser/folder_paths.h"
#include "browser/folder_scan.h"
#include "browser/form2.h"
#include "platform/services.h"
#include "platform/system_path.h"

// The browser's Load, Resize and Unload, its listing and its toolbar.
namespace browser {

namespace {

constexpr int kResizeMinimumHeight = 1000;  // twips; at or below it the height stays

enum Button { kLargeIcons = 1, kSmallIcons, kList, kSeparator, kDrivesAndFolders, kRefresh, kPrevDir };

}  // namespace

void Form2::Load() {
  LoadBrowserPlace();
  ListView1.SetIcons(ImageList2);
  ListView1.SetSmallIcons(ImageList3);
  ShowDrivesAndFolders = -1;
  ListView1.ClearItems();
  ListView1.SetView(platform::ListView::kList);
  if (firstListing_ == FirstListing::InBackground) {
    pendingScan_ = std::make_unique<BackgroundScan>(Dir1.Path(), Window(), [this] { ShowPendingListing(); });
  } else {
    FillFileList();
  }
  ListView1.SetArrange(platform::ListView::kArrangeLeft);
}

// The list fills the client area under the toolbar, whatever frame the
// window manager draws around it.
void Form2::Resize() {
  // A window shown before its first listing came back shows it from the start.
  ShowPendingListing();
  const int height = Height() > kResizeMinimumHeight ? ClientHeight() - ListView1.Top()
                                                     : ListView1.Height();
  ListView1.Move(ListView1.Left(), ListView1.Top(), ClientWidth() - ListView1.Left(), height);
}

void Form2::Unload() {
  if (State() != platform::WindowState::Normal) SetWindowState(platform::WindowState::Normal);
  SaveBrowserPlace();
}

void Form2::FillFileList() {
  // A listing of its own makes the one still being read worthless.
  pendingScan_.reset();
  ++listingsRun_;
  const QString folder = Dir1.Path();
  bool readBefore = false;
  const FolderScan scan = ReadFolder(folder, &readBefore);
  ShowListing(folder, scan, readBefore);
}

void Form2::ShowPendingListing() {
  if (!pendingScan_) return;
  const QString folder = pendingScan_->Folder();
  const FolderScan scan = pendingScan_->Take();
  pendingScan_.reset();
  ++listingsRun_;
  ShowListing(folder, scan, false);
}

FolderScan Form2::ReadFolder(const QString& folder, bool* readBefore) {
  if (clickScan_ && clickScan_->folder == folder) {
    *readBefore = true;
    return clickScan_->scan;
  }
  FolderScan scan = ScanFolder(folder);
  if (inClick_) clickScan_ = ClickScan{folder, scan};
  return scan;
}

void Form2::ShowListing(const QString& folder, const FolderScan& scan, bool told) {
  // The folder was read before anything is removed: one that cannot be read
  // leaves the listing as it was.
  QString reason = scan.reason;
  if (!scan.ok || !platform::ChangeFolder(folder, &reason)) {
    ListingFailed(folder, reason, told);
    return;
  }

  platform::ListView::Batch batch(ListView1);
  // The list and lstFiles share the previous listing's names: letting go of
  // both frees them at once.
  ListView1.ClearItems();
  lstFiles = {};
  if (ShowDrivesAndFolders == -1) {
    if (!EndsInSeparator(folder)) ListView1.AddItem(QStringLiteral(".."), kDirKey);
    ListView1.AddItems(scan.folders, kDirKey);
  }
  lstFiles = scan.files;
  ListView1.AddItems(lstFiles, kItemKey);
  if (ShowDrivesAndFolders == -1) {
    Drive1.Reload();
    for (const platform::Drive& drive : Drive1.Drives()) {
      ListView1.AddItem(drive.ListedText(), kDriveKey);
    }
  }

  Text1 = folder;
  SetCaption(QStringLiteral("Open - ") + platform::ShownPath(folder));
  Drive1.SetCurrentFolder(folder);
  Text2.clear();
  Text3.clear();
}

void Form2::ListingFailed(const QString& folder, const QString& reason, bool told) {
  if (!told) {
    platform::MsgBox(QStringLiteral("Error: Cannot list the folder ") + platform::ShownPath(folder) +
                     QChar(13) + reason);
  }
  // Back on the folder the list still shows, on its drive.
  if (Text1.isEmpty() || Dir1.Path() == Text1) return;
  Dir1.Restore(Text1);
  Drive1.SetDriveOf(Text1);
}

void Form2::Toolbar1_ButtonClick(int index) {
  // The listings of one click read the folder once.
  struct ClickScope {
    Form2& form;
    explicit ClickScope(Form2& f) : form(f) { form.inClick_ = true; }
    ~ClickScope() {
      form.inClick_ = false;
      form.clickScan_.reset();
    }
  } scope(*this);

  // Each listing removes the entries itself, once the folder has been read,
  // so that a folder that is gone leaves them as they were.
  switch (index) {
    case kLargeIcons:
    case kSmallIcons: {
      // The listing runs while the other icon view is set; the target view
      // comes after it. From the list view it runs twice.
      const int target = index == kLargeIcons ? platform::ListView::kLargeIcons
                                              : platform::ListView::kSmallIcons;
      const int other = index == kLargeIcons ? platform::ListView::kSmallIcons
                                             : platform::ListView::kLargeIcons;
      if (ListView1.View() == platform::ListView::kList) {
        ListView1.SetView(other);
        FillFileList();
        ListView1.SetView(target);
        ListView1.SetArrange(platform::ListView::kArrangeTop);
      }
      ListView1.SetView(other);
      FillFileList();
      ListView1.SetView(target);
      ListView1.SetArrange(platform::ListView::kArrangeTop);
      break;
    }
    case kList:
      ListView1.SetView(platform::ListView::kList);
      FillFileList();
      ListView1.SetArrange(platform::ListView::kArrangeLeft);
      break;
    case kDrivesAndFolders:
      ShowDrivesAndFolders = Toolbar1.ButtonValue(kDrivesAndFolders) == 1 ? -1 : 0;
      FillFileList();
      break;
    case kRefresh:
      FillFileList();
      break;
    case kPrevDir:
      platform::SendKeys(QStringLiteral("{BS}"));
      break;
    default:
      break;
  }
}

void Form2::Dir1_Change() { FillFileList(); }

}  // namespace browser
