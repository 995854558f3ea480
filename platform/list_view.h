#pragma once
// List view control on a model of its own: entries with a text and an image
// key, shown as large icons, small icons or a list, in the order they were
// added.
//  - ItemClick is raised when the user clicks an entry, with its text and
//    image key, also when that entry is chosen already; a double click
//    raises it for the first click only. Moving with the keys raises none:
//    an entry is taken on a click alone.
//  - Adding or clearing entries from code raises nothing.
//  - DblClick is raised for a double click anywhere in the list, on an
//    empty part of it too, after the ItemClick of its first click.
//  - KeyPress is raised for each typed character (Backspace 8, Enter 13)
//    before the list handles the key; 0 drops it.
// Built to list 100,000 entries quickly: entries live in a model of its own,
// in runs that share their callers' text tables, every entry has the same
// size, and the view lays them out in batches. The list widget itself is
// built when the control is first shown: the entries and the view's
// settings wait in the model and the control until then.

#include <QIcon>
#include <QPixmap>
#include <QPointer>
#include <QRect>
#include <QString>
#include <functional>
#include <vector>

#include "platform/controls.h"
#include "platform/text_table.h"

class QListView;

namespace platform {

namespace detail {
class ListItemsModel;
class ListWidget;
}  // namespace detail

// Pictures by key, all of one size.
class ImageList {
 public:
  // The first picture's size is the list's.
  void Add(const QString& key, const QIcon& picture);
  void Add(const QString& key, const QPixmap& picture) { Add(key, QIcon(picture)); }
  int IndexOf(const QString& key) const;  // -1 when no picture has the key
  int Count() const { return static_cast<int>(keys_.size()); }
  const QString& Key(int index) const { return keys_.at(index); }
  const QIcon& Icon(int index) const { return icons_.at(index); }
  QSize PictureSize() const { return size_; }

 private:
  std::vector<QString> keys_;
  std::vector<QIcon> icons_;
  QSize size_{16, 16};
};

class ListView : public Control {
 public:
  // Values of View.
  static constexpr int kLargeIcons = 0, kSmallIcons = 1, kList = 2;
  // Values of Arrange: none, from the left (down in columns), from the top
  // (across in rows). The list view (View 2) always runs down in columns.
  static constexpr int kArrangeNone = 0, kArrangeLeft = 1, kArrangeTop = 2;

  ListView(Form& form, const QString& name);
  ~ListView() override;

  void SetIcons(const ImageList& images);       // large icons (View 0)
  void SetSmallIcons(const ImageList& images);  // small icons (Views 1 and 2)

  // The entries (ListItems), never sorted; indices from 0. Outside
  // 0 .. ItemCount()-1 an entry's text and key are empty. Texts are held as
  // the system's bytes: a name read with PathFromSystem comes back from
  // ItemText and ItemClick byte for byte, and is shown as ShownPath shows it.
  void AddItem(const QString& text, const QString& imageKey);
  // Adds every text of the table, in its order, with one image key; the list
  // shares the table's block rather than copying it.
  void AddItems(const TextTable& texts, const QString& imageKey);
  void ClearItems();
  int ItemCount() const;
  QString ItemText(int index) const;
  QString ItemImageKey(int index) const;

  // While one lives, added and removed entries reach the view in one step
  // when it ends, so a whole listing is laid out once. Batches may nest.
  class Batch {
   public:
    explicit Batch(ListView& view);
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

   private:
    ListView& view_;
  };

  int View() const { return view_; }
  void SetView(int view);
  int Arrange() const { return arrange_; }
  void SetArrange(int arrange);

  // As the user's mouse does it: a click on the entry; a double click on it
  // (or, with -1, on an empty part of the list).
  void ClickItem(int index);
  void DoubleClickItem(int index);
  // The entry's place in the list's viewport, for real mouse events.
  QRect ItemRect(int index) const;
  // The size every entry takes in the current view, in pixels.
  QSize CellSize() const;

  // The list widget, built when first shown or asked for here.
  QListView* List() const;

  std::function<void(const QString& text, const QString& imageKey)> ItemClick;
  std::function<void()> DblClick;
  std::function<void(int& keyAscii)> KeyPress;

 protected:
  bool TakesCharacters() const override { return true; }
  void RaiseKeyPress(int& keyAscii) override;

 private:
  void BuildList();
  void ApplyView();
  void ApplyCellSize();
  void OnClicked(int row);
  void OnDoubleClicked();

  QPointer<detail::ListItemsModel> model_;  // owned by the holder
  QPointer<detail::ListWidget> list_;       // owned by the holder; built when needed
  ImageList large_, small_;
  int batching_ = 0;
  int view_ = kLargeIcons;
  int arrange_ = kArrangeNone;
};

}  // namespace platform
