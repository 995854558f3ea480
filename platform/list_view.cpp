#include "platform/list_view.h"

#include <QAbstractListModel>
#include <QFontMetrics>
#include <QListView>
#include <QMouseEvent>
#include <QPointer>
#include <algorithm>
#include <array>

#include "platform/handler_gate.h"
#include "platform/system_path.h"

namespace platform {

namespace detail {

// The entries of a list view, as runs of entries of one image key. A run
// added whole (AddItems) shares the caller's text table, so a listing of
// 100,000 names holds each name once and clearing the list frees no name
// one by one; texts added one at a time go into a run of the model's own.
class ListItemsModel : public QAbstractListModel {
 public:
  explicit ListItemsModel(const QFont& font) : metrics_(font) { advance_.fill(kUnmeasured); }

  int rowCount(const QModelIndex& parent = QModelIndex()) const override {
    return parent.isValid() ? 0 : rows_;
  }

  QVariant data(const QModelIndex& index, int role) const override {
    if (!index.isValid() || index.row() >= rows_) return {};
    // Every entry takes the whole cell, so its text is laid out in the
    // cell's width whichever view the size was first measured in.
    if (role == Qt::SizeHintRole) return cellSize_.isValid() ? QVariant(cellSize_) : QVariant();
    const Run& run = RunOf(index.row());
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole) {
      return ShownPath(run.texts.Text(index.row() - run.firstRow));
    }
    if (role == Qt::DecorationRole && images_) {
      const int picture = pictureOfKey_[static_cast<size_t>(run.key)];
      if (picture >= 0) return images_->Icon(picture);
    }
    return {};
  }

  Qt::ItemFlags flags(const QModelIndex& index) const override {
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
  }

  void Add(const QString& text, const QString& key) {
    const int keyIndex = KeyIndex(key);
    if (batchDepth_ == 0) beginInsertRows(QModelIndex(), rows_, rows_);
    if (runs_.empty() || !runs_.back().own || runs_.back().key != keyIndex) {
      runs_.push_back({{}, keyIndex, rows_, true});
    }
    TextTable& texts = runs_.back().texts;
    texts.Append(text);
    ++rows_;
    widest_ = std::max(widest_, TextWidth(texts.Bytes(texts.Count() - 1)));
    if (batchDepth_ == 0) endInsertRows();
  }

  void AddAll(const TextTable& texts, const QString& key) {
    if (texts.IsEmpty()) return;
    const int keyIndex = KeyIndex(key);
    if (batchDepth_ == 0) beginInsertRows(QModelIndex(), rows_, rows_ + texts.Count() - 1);
    runs_.push_back({texts, keyIndex, rows_, false});
    rows_ += texts.Count();
    for (int i = 0; i < texts.Count(); ++i) widest_ = std::max(widest_, TextWidth(texts.Bytes(i)));
    if (batchDepth_ == 0) endInsertRows();
  }

  void Clear() {
    if (batchDepth_ == 0) beginResetModel();
    runs_.clear();
    rows_ = 0;
    widest_ = 0;
    if (batchDepth_ == 0) endResetModel();
  }

  void BeginBatch() {
    if (batchDepth_++ == 0) beginResetModel();
  }
  // Returns true when the outermost batch ended.
  bool EndBatch() {
    if (--batchDepth_ != 0) return false;
    endResetModel();
    return true;
  }

  QString Text(int row) const {
    const Run& run = RunOf(row);
    return run.texts.Text(row - run.firstRow);
  }
  const QString& Key(int row) const { return keys_[static_cast<size_t>(RunOf(row).key)]; }
  int WidestText() const { return widest_; }
  void SetCellSize(const QSize& size) { cellSize_ = size; }

  void SetShownImages(const ImageList* images) {
    images_ = images;
    MapKeysToPictures();
    if (rows_ > 0 && batchDepth_ == 0) {
      emit dataChanged(index(0), index(rows_ - 1), {Qt::DecorationRole});
    }
  }

 private:
  struct Run {
    TextTable texts;
    int key;       // index in keys_
    int firstRow;  // the row of its first entry
    bool own;      // texts added one at a time, held by the model alone
  };

  const Run& RunOf(int row) const {
    const auto after = std::upper_bound(runs_.begin(), runs_.end(), row,
                                        [](int r, const Run& run) { return r < run.firstRow; });
    return *(after - 1);
  }

  // Image keys are few; each run looks its key up once.
  int KeyIndex(const QString& key) {
    const auto it = std::find(keys_.begin(), keys_.end(), key);
    if (it != keys_.end()) return static_cast<int>(it - keys_.begin());
    keys_.push_back(key);
    MapKeysToPictures();
    return static_cast<int>(keys_.size()) - 1;
  }

  void MapKeysToPictures() {
    pictureOfKey_.clear();
    for (const QString& key : keys_) pictureOfKey_.push_back(images_ ? images_->IndexOf(key) : -1);
  }

  // Plain ASCII texts are measured from a table of advances; measuring every
  // one of 100,000 names through the font would cost more than listing them.
  // Each character is measured when first met: the font lacks the control
  // characters, and measuring one makes Qt search every fallback font.
  int TextWidth(std::string_view bytes) const {
    int width = 0;
    for (const char c : bytes) {
      const auto byte = static_cast<unsigned char>(c);
      if (byte >= 128) {
        const QString text = PathFromSystem(bytes.data(), static_cast<qsizetype>(bytes.size()));
        return metrics_.horizontalAdvance(ShownPath(text));
      }
      int& advance = advance_[byte];
      if (advance == kUnmeasured) advance = metrics_.horizontalAdvance(QChar(byte));
      width += advance;
    }
    return width;
  }

  static constexpr int kUnmeasured = -1;

  std::vector<Run> runs_;
  int rows_ = 0;
  std::vector<QString> keys_;
  std::vector<int> pictureOfKey_;  // by key index; -1 for none
  const ImageList* images_ = nullptr;
  QSize cellSize_;
  QFontMetrics metrics_;
  mutable std::array<int, 128> advance_;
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

// What the form holds in the list's place: the list widget is built when
// the holder is first shown, or first asked for, so that a window built
// unseen (the browser at start-up) pays for no list view it has not shown.
// The list fills the holder and takes its focus.
class ListHolder : public QWidget {
 public:
  std::function<void()> onFirstShown;
  QWidget* filling = nullptr;

 protected:
  void showEvent(QShowEvent* event) override {
    if (onFirstShown) onFirstShown();
    QWidget::showEvent(event);
  }
  void resizeEvent(QResizeEvent* event) override {
    if (filling) filling->setGeometry(rect());
    QWidget::resizeEvent(event);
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

void ImageList::Add(const QString& key, const QIcon& picture) {
  if (keys_.empty()) size_ = picture.availableSizes().value(0, QSize(0, 0));
  keys_.push_back(key);
  icons_.push_back(picture);
}

int ImageList::IndexOf(const QString& key) const {
  const auto it = std::find(keys_.begin(), keys_.end(), key);
  return it == keys_.end() ? -1 : static_cast<int>(it - keys_.begin());
}

ListView::ListView(Form& form, const QString& name)
    : Control(form, new detail::ListHolder, name) {
  auto* holder = static_cast<detail::ListHolder*>(Widget());
  holder->setFocusPolicy(Qt::StrongFocus);
  // The list inherits the holder's font, which is the form's.
  model_ = new detail::ListItemsModel(holder->font());
  model_->setParent(holder);
  holder->onFirstShown = [this] { List(); };
  ApplyView();
}

ListView::~ListView() {
  // The widget, and the model with it, goes after the image lists.
  if (model_) model_->SetShownImages(nullptr);
}

QListView* ListView::List() const {
  if (!list_) const_cast<ListView*>(this)->BuildList();
  return list_;
}

void ListView::BuildList() {
  auto* holder = static_cast<detail::ListHolder*>(Widget());
  auto* list = MakeList();
  list->setParent(holder);
  list->setGeometry(holder->rect());
  list->setModel(model_);
  QObject::connect(list, &QAbstractItemView::clicked, list,
                   [this](const QModelIndex& index) { OnClicked(index.row()); });
  list->onDoubleClick = [this] { OnDoubleClicked(); };
  list_ = list;
  holder->filling = list;
  holder->onFirstShown = nullptr;
  const bool focused = holder->hasFocus();
  holder->setFocusProxy(list);
  ApplyView();
  if (focused) list->setFocus(Qt::OtherFocusReason);
  if (holder->isVisible()) list->show();
}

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

void ListView::AddItems(const TextTable& texts, const QString& imageKey) {
  const int widest = model_->WidestText();
  model_->AddAll(texts, imageKey);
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
  const QFontMetrics metrics(Widget()->font());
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
  const bool large = view_ == kLargeIcons;
  const ImageList& shown = large ? large_ : small_;
  if (QListView* list = list_) {
    // Setting the view mode resets flow, wrapping and movement: set them after.
    list->setViewMode(large ? QListView::IconMode : QListView::ListMode);
    list->setMovement(QListView::Static);
    const bool columns = view_ == kList || arrange_ == kArrangeLeft;
    list->setFlow(columns ? QListView::TopToBottom : QListView::LeftToRight);
    list->setWrapping(true);
    list->setWordWrap(large);
    list->setTextElideMode(Qt::ElideRight);
    list->setIconSize(shown.PictureSize());
  }
  model_->SetShownImages(&shown);
  ApplyCellSize();
}

void ListView::ApplyCellSize() {
  const QSize cell = CellSize();
  model_->SetCellSize(cell);
  if (list_) list_->setGridSize(cell);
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
