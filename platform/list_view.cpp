#include <QKeyEvent>
#include <QListWidget>

#include "platform/controls.h"
#include "platform/handler_gate.h"

namespace platform {
namespace {
constexpr int kKeyRole = Qt::UserRole;  // the entry's image key

// Tells a move made by the keys from one made by focus or code.
class KeyedList : public QListWidget {
 public:
  bool MovingByKey() const { return movingByKey_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    movingByKey_ = true;
    QListWidget::keyPressEvent(event);
    movingByKey_ = false;
  }

 private:
  bool movingByKey_ = false;
};

QListWidget* MakeList() {
  auto* list = new KeyedList;
  list->setSortingEnabled(false);
  list->setMovement(QListView::Static);
  list->setResizeMode(QListView::Adjust);
  list->setWrapping(true);
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  return list;
}
}  // namespace

ListView::ListView(Form& form, const QString& name) : Control(form, MakeList(), name) {
  QListWidget* list = List();
  QObject::connect(list, &QListWidget::itemClicked, list,
                   [this](QListWidgetItem* item) { RaiseItemClick(item); });
  // Moving to an entry with the keys chooses it as well.
  QObject::connect(list, &QListWidget::currentItemChanged, list, [this](QListWidgetItem* item) {
    if (static_cast<KeyedList*>(List())->MovingByKey()) RaiseItemClick(item);
  });
  QObject::connect(list, &QListWidget::itemDoubleClicked, list, [this] { detail::Fire(DblClick); });
  ApplyView();
}

QListWidget* ListView::List() const { return static_cast<QListWidget*>(Widget()); }

void ListView::SetIcons(const QMap<QString, QIcon>& icons) {
  icons_ = icons;
  ApplyView();
}

void ListView::SetSmallIcons(const QMap<QString, QIcon>& icons) {
  smallIcons_ = icons;
  ApplyView();
}

int ListView::AddItem(const QString& text, const QString& iconKey) {
  const QSignalBlocker quiet(List());  // entries from code raise nothing
  auto* item = new QListWidgetItem(text, List());
  item->setData(kKeyRole, iconKey);
  item->setIcon(view_ == View::Icon ? icons_.value(iconKey) : smallIcons_.value(iconKey));
  return List()->count();
}

void ListView::Clear() {
  const QSignalBlocker quiet(List());
  List()->clear();
}

int ListView::ItemCount() const { return List()->count(); }

ListView::Item ListView::ItemAt(int index) const {
  const QListWidgetItem* item = List()->item(index - 1);
  if (!item) return {};
  return {item->text(), item->data(kKeyRole).toString()};
}

void ListView::SetView(View view) {
  view_ = view;
  ApplyView();
}

void ListView::SetArrange(int arrange) {
  arrange_ = arrange;
  ApplyView();
}

void ListView::ApplyView() {
  QListWidget* list = List();
  const bool large = view_ == View::Icon;
  list->setViewMode(large ? QListView::IconMode : QListView::ListMode);
  list->setIconSize(large ? QSize(32, 32) : QSize(16, 16));
  // The list view runs in columns; the icon views in rows unless arranged
  // from the top.
  const bool columns = view_ == View::List || arrange_ == 2;
  list->setFlow(columns ? QListView::TopToBottom : QListView::LeftToRight);
  list->setWrapping(true);
  for (int i = 0; i < list->count(); ++i) {
    QListWidgetItem* item = list->item(i);
    const QString key = item->data(kKeyRole).toString();
    item->setIcon(large ? icons_.value(key) : smallIcons_.value(key));
  }
}

void ListView::RaiseItemClick(QListWidgetItem* item) {
  if (!item) return;
  detail::Fire(ItemClick, Item{item->text(), item->data(kKeyRole).toString()});
}

void ListView::RaiseKeyPress(int& keyAscii) { detail::Fire(KeyPress, keyAscii); }

}  // namespace platform
