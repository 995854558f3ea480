#include "platform/list_view.h"

#include <QAbstractListModel>
#include <QFontMetrics>
#include <QListView>
#include <QMouseEvent>
#include <QPointer>
#include <algorithm>
#include <array>

#include "platform/handler_gate.h"

namespace platform {

namespace detail {

// The entries of a list view. Each holds its text and the index of its image
// key in a short table, so 100,000 entries cost little more than their texts.
class ListItemsModel : public QAbstractListModel {
 public:
  explicit ListItemsModel(const QFont& font) : metrics_(font) {
    for (int c = 0; c < 128; ++c) advance_[c] = metrics_.horizontalAdvance(QChar(c));
  }

  int rowCount(const QModelIndex& parent = QModelIndex()) const override {
    return parent.isValid() ? 0 : static_cast<int>(items_.size());
  }

  QVariant data(const QModelIndex& index, int role) const override {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const Item& item = items_[index.row()];
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole) return item.text;
    // Every entry takes the whole cell, so its text is laid out in the
    // cell's width whichever view the size was first measured in.
    if (role == Qt::SizeHintRole && cellSize_.isValid()) return cellSize_;
    if (role == Qt::DecorationRole && images_) {
      const int picture = images_->IndexOf(keys_[item.key]);
      if (picture >= 0) return images_->Icon(picture);
    }
    return {};
  }

  Qt::ItemFlags flags(const QModelIndex& index) const override {
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
  }

  void Add(const QString& text, const QString& key) {
    const int row = rowCount();
    if (batchDepth_ == 0) beginInsertRows(QModelIndex(), row, row);
    items_.push_back({text, KeyIndex(key)});
    widest_ = std::max(widest_, TextWidth(text));
    if (batchDepth_ == 0) endInsertRows();
  }

  void Clear() {
    if (batchDepth_ == 0) beginResetModel();
    items_.clear();
    widest_ = 0;
    if (batchDepth_ == 0) endResetModel();
  }

  // Returns true when the outermost batch ended.
  void BeginBatch() {
    if (batchDepth_++ == 0) beginResetModel();
  }
  bool EndBatch() {
    if (--batchDepth_ != 0) return false;
    endResetModel();
    return true;
  }

  const QString& Text(int row) const { return items_.at(row).text; }
  const QString& Key(int row) const { return keys_.at(items_.at(row).key); }
  int WidestText() const { return widest_; }
  void SetCellSize(const QSize& size) { cellSize_ = size; }

  void SetShownImages(const ImageList* images) {
    images_ = images;
    if (!items_.empty() && batchDepth_ == 0) {
      emit dataChanged(index(0), index(rowCount() - 1), {Qt::DecorationRole});
    }
  }

 private:
  QSize cellSize_;
  struct Item {
    QString text;
    int key;
  };

  int KeyIndex(const QString& key) {
    const auto it = std::find(keys_.begin(), keys_.end(), key);
    if (it != keys_.end()) return static_cast<int>(it - keys_.begin());
    keys_.push_back(key);
    return static_cast<int>(keys_.size()) - 1;
  }

  // Plain ASCII texts are measured from a table of advances; measuring every
  // one of 100,000 names through the font would cost more than listing them.
  int TextWidth(const QString& text) const {
    int width = 0;
    for (QChar c : text) {
      if (c.unicode() >= 128) return metrics_.horizontalAdvance(text);
      width += advance_[c.unicode()];
    }
    return width;
  }

  std::vector<Item> items_;
  std::vector<QString> keys_;
  const ImageList* images_ = nullptr;
  QFontMetrics metrics_;
  std::array<int, 128> advance_{};
  int widest_ = 0;
  int batchDepth_ = 0;
};

// The list widget: a double click is reported wherever it lands, also on an
// empty part of the list, after the list has handled it.
class ListWidget : public QListView {
 public:
  std::function<void()> onDoubleClick;

 protected:
  void mouseDoubleClickEvent(QMouseEvent* event) override {
    QPointer<ListWidget> alive(this);
    QListView::mouseDoubleClickEvent(event);
    if (alive && event->button() == Qt::LeftButton && onDoubleClick) onDoubleClick();
  }
};

}  // namespace detail

namespace {

// Widest cell of the list views, so that one very long name does not make
// every column as wide; longer texts are cut with an ellipsis.
constexpr int kWidestCell = 360;
// Cells of the large-icon view: the icon above two lines of text.
constexpr int kLargeCellMin = 72, kLargeCellMax = 112;
constexpr int kIconTextGap = 6, kCellPadding = 8;

detail::ListWidget* MakeList() {
  auto* list = new detail::ListWidget;
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  list->setEditTriggers(QAbstractItemView::NoEditTriggers);
  list->setUniformItemSizes(true);
  list->setLayoutMode(QListView::Batched);
  list->setBatchSize(2000);
  list->setResizeMode(QListView::Adjust);
  list->setFocusPolicy(Qt::StrongFocus);
  return list;
}

}  // namespace

void ImageList::Add(const QString& key, const QPixmap& picture) {
  if (keys_.empty()) size_ = picture.size();
  keys_.push_back(key);
  icons_.push_back(QIcon(picture));
}

int ImageList::IndexOf(const QString& key) const {
  const auto it = std::find(keys_.begin(), keys_.end(), key);
  return it == keys_.end() ? -1 : static_cast<int>(it - keys_.begin());
}

ListView::ListView(Form& form, const QString& name) : Control(form, MakeList(), name) {
  auto* list = static_cast<detail::ListWidget*>(List());
  model_ = new detail::ListItemsModel(list->font());
  model_->setParent(list);
  list->setModel(model_);
  QObject::connect(list, &QAbstractItemView::clicked, list,
                   [this](const QModelIndex& index) { OnClicked(index.row()); });
  list->onDoubleClick = [this] { OnDoubleClicked(); };
  ApplyView();
}

ListView::~ListView() {
  // The widget, and the model with it, goes after the image lists.
  if (model_) model_->SetShownImages(nullptr);
}

QListView* ListView::List() const { return static_cast<QListView*>(Widget()); }

void ListView::SetIcons(const ImageList& images) {
  large_ = images;
  ApplyView();
}

void ListView::SetSmallIcons(const ImageList& images) {
  small_ = images;
  ApplyView();
}

void ListView::AddItem(const QString& text, const QString& imageKey) {
  const int widest = model_->WidestText();
  model_->Add(text, imageKey);
  if (model_->WidestText() != widest && !batching_) ApplyCellSize();
}

void ListView::ClearItems() { model_->Clear(); }

int ListView::ItemCount() const { return model_->rowCount(); }
QString ListView::ItemText(int index) const {
  return index >= 0 && index < ItemCount() ? model_->Text(index) : QString();
}
QString ListView::ItemImageKey(int index) const {
  return index >= 0 && index < ItemCount() ? model_->Key(index) : QString();
}

ListView::Batch::Batch(ListView& view) : view_(view) {
  ++view_.batching_;
  view_.model_->BeginBatch();
}

ListView::Batch::~Batch() {
  --view_.batching_;
  if (view_.model_->EndBatch()) view_.ApplyCellSize();
}

void ListView::SetView(int view) {
  if (view < kLargeIcons || view > kList) return;
  view_ = view;
  ApplyView();
}

void ListView::SetArrange(int arrange) {
  if (arrange < kArrangeNone || arrange > kArrangeTop) return;
  arrange_ = arrange;
  ApplyView();
}

QSize ListView::CellSize() const {
  const QFontMetrics metrics(List()->font());
  const int text = model_->WidestText();
  if (view_ == kLargeIcons) {
    const QSize icon = large_.PictureSize();
    const int width = std::clamp(text + kCellPadding, kLargeCellMin, kLargeCellMax);
    return {width, icon.height() + kIconTextGap + 2 * metrics.height() + kCellPadding};
  }
  const QSize icon = small_.PictureSize();
  const int width = icon.width() + kIconTextGap + text + kCellPadding;
  return {std::min(width, kWidestCell), std::max(icon.height(), metrics.height()) + 4};
}

void ListView::ApplyView() {
  QListView* list = List();
  const bool large = view_ == kLargeIcons;
  // Setting the view mode resets flow, wrapping and movement: set them after.
  list->setViewMode(large ? QListView::IconMode : QListView::ListMode);
  list->setMovement(QListView::Static);
  const bool columns = view_ == kList || arrange_ == kArrangeLeft;
  list->setFlow(columns ? QListView::TopToBottom : QListView::LeftToRight);
  list->setWrapping(true);
  list->setWordWrap(large);
  list->setTextElideMode(Qt::ElideRight);
  const ImageList& shown = large ? large_ : small_;
  list->setIconSize(shown.PictureSize());
  model_->SetShownImages(&shown);
  ApplyCellSize();
}

void ListView::ApplyCellSize() {
  const QSize cell = CellSize();
  model_->SetCellSize(cell);
  List()->setGridSize(cell);
}

QRect ListView::ItemRect(int index) const {
  return List()->visualRect(model_->index(index));
}

void ListView::ClickItem(int index) {
  if (index < 0 || index >= ItemCount()) return;
  List()->setCurrentIndex(model_->index(index));
  OnClicked(index);
}

void ListView::DoubleClickItem(int index) {
  ClickItem(index);
  OnDoubleClicked();
}

void ListView::OnClicked(int row) {
  if (row < 0 || row >= ItemCount()) return;
  // Copies: the handler may list again, which replaces the entries.
  const QString text = model_->Text(row), key = model_->Key(row);
  detail::Fire(ItemClick, text, key);
}

void ListView::OnDoubleClicked() { detail::Fire(DblClick); }

void ListView::RaiseKeyPress(int& keyAscii) {
  if (!KeyPress || detail::HandlersStopped()) return;
  auto handler = KeyPress;
  handler(keyAscii);
}

}  // namespace platform
