#pragma once
// The item file browser: lists one folder at a time (its "..", sub-folders,
// item files and the drives) and opens an item into the editor on a click.

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "browser/drive_model.h"
#include "browser/folder_model.h"
#include "browser/folder_scan.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/list_view.h"
#include "platform/text_table.h"

namespace browser {

class BackgroundScan;

class Form2 : public platform::Form {
 public:
  // The editor's one load function: reads the item file at the path into
  // the editor's record and shows it, or answers why it could not.
  using ItemOpener = std::function<void(const QString& path)>;

  // Whether Load lists at once, or reads the folder on a thread of its own
  // and lists when the reading is done: the browser that the editor loads
  // unseen at its first showing must not hold that showing up. A window
  // shown before then shows its listing all the same.
  enum class FirstListing { AtLoad, InBackground };

  explicit Form2(ItemOpener openItem, FirstListing firstListing = FirstListing::AtLoad);
  ~Form2() override;

  void Load() override;
  void Resize() override;
  void Unload() override;

  // Lists Dir1's folder: "..", its sub-folders, its item files as one
  // alphabetical run, the drives; makes that folder the current one. A
  // folder that can no longer be read keeps the listing as it was and
  // shows a message naming the folder and the reason.
  void FillFileList();

  void Toolbar1_ButtonClick(int index);
  void ListView1_ItemClick(const QString& text, const QString& imageKey);
  void ListView1_DblClick();
  void ListView1_KeyPress(int& keyAscii);
  void Dir1_Change();
  void Drive1_Change();
  void EnterRecordedEntry();

  // The window's place in ZOLV.ini (form2_place.cpp).
  void LoadBrowserPlace();
  void SaveBrowserPlace();

  // How many listings have run since the window was loaded.
  int ListingsRun() const { return listingsRun_; }
  // True while Load's listing is still being read in the background.
  bool ListingPending() const { return pendingScan_ != nullptr; }

  platform::Toolbar Toolbar1;
  platform::ListView ListView1;
  platform::ImageList ImageList2;  // 32x32, the large icons
  platform::ImageList ImageList3;  // 16x16, the small icons

  // The hidden controls, kept for their values.
  FolderModel Dir1;
  DriveModel Drive1;
  platform::TextTable lstFiles;  // the item files of the last listing, sorted
  QString Text1;         // the folder of the last listing
  QString Text2;         // image key of the entry the last click recorded
  QString Text3;         // text of that entry

  // -1: "..", folders and drives are listed besides the item files; 0: not.
  int16_t ShowDrivesAndFolders = -1;

 private:
  void BuildToolbar();
  void BuildList();
  // Moves Dir1 to the folder; a folder that cannot be entered leaves
  // everything as it was, with a message.
  void EnterFolder(const QString& target);
  // Dir1 to the chosen drive's current folder, else to its root.
  bool EnterChosenDrive();
  // The folder read for a listing: the listings of one toolbar click read
  // it once, as nothing can change it in between that the user could see.
  FolderScan ReadFolder(const QString& folder, bool* readBefore);
  // Shows a folder that was read; false, with a message unless told
  // already, when it cannot be made the current folder.
  void ShowListing(const QString& folder, const FolderScan& scan, bool told);
  void ListingFailed(const QString& folder, const QString& reason, bool told);
  void ShowPendingListing();

  ItemOpener openItem_;
  FirstListing firstListing_;
  int listingsRun_ = 0;
  std::unique_ptr<BackgroundScan> pendingScan_;
  // While a toolbar click lists: the folder it read and what it found.
  struct ClickScan {
    QString folder;
    FolderScan scan;
  };
  bool inClick_ = false;
  std::optional<ClickScan> clickScan_;
};

// Entry image keys.
inline const QString kDirKey = QStringLiteral("Dir");
inline const QString kItemKey = QStringLiteral("Item");
inline const QString kDriveKey = QStringLiteral("Drive");

}  // namespace browser
