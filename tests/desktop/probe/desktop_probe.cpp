// Loaded into the real editor by Qt's generic plugin mechanism
// (QT_QPA_GENERIC_PLUGINS=desktopprobe), so that a desktop session learns
// what only the program knows. When a window shows and its lists have been
// filled, it writes into the folder named by DESKTOP_PROBE_REPORTS:
//  - file-dialog.columns, for a file dialog: one line per column of its
//    detail view, "<column> <width> <needed width> <right edge> <view
//    width> whole|cut";
//  - <window's object name>.entries, for any other window: the text of
//    each entry of its shown lists, one a line.
#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGenericPlugin>
#include <QHeaderView>
#include <QTimer>
#include <QTreeView>
#include <functional>
#include <memory>

namespace {

void WriteReport(const QString& name, const QString& text) {
  QFile file(QDir(qEnvironmentVariable("DESKTOP_PROBE_REPORTS")).filePath(name));
  if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) file.write(text.toUtf8());
}

QString ColumnsReport(const QTreeView& tree) {
  const QHeaderView* header = tree.header();
  const QAbstractItemView& view = tree;  // its measure is public there
  QString report;
  for (int column = 0; column < header->count(); ++column) {
    if (header->isSectionHidden(column)) continue;
    const int width = header->sectionSize(column);
    const int needed = std::max(view.sizeHintForColumn(column), header->sectionSizeHint(column));
    const int right = header->sectionViewportPosition(column) + width;
    const int viewWidth = tree.viewport()->width();
    const bool whole = width >= needed && right <= viewWidth;
    report += QStringLiteral("%1 %2 %3 %4 %5 %6\n")
                  .arg(tree.model()->headerData(column, Qt::Horizontal).toString().remove(u' '))
                  .arg(width)
                  .arg(needed)
                  .arg(right)
                  .arg(viewWidth)
                  .arg(whole ? QStringLiteral("whole") : QStringLiteral("cut"));
  }
  return report;
}

QString EntriesReport(const QAbstractItemView& view) {
  QString report;
  const QAbstractItemModel& model = *view.model();
  for (int row = 0; row < model.rowCount(view.rootIndex()); ++row) {
    report += model.index(row, 0, view.rootIndex()).data().toString() + u'\n';
  }
  return report;
}

// Runs the report once the view's rows have stayed the same for a while:
// a folder is read in the background, a listing may come after the show.
void WhenFilled(QAbstractItemView* view, std::function<void()> report) {
  auto* timer = new QTimer(view);
  auto rows = std::make_shared<int>(-1);
  QObject::connect(timer, &QTimer::timeout, view, [view, timer, rows, report] {
    const int now = view->model() ? view->model()->rowCount(view->rootIndex()) : 0;
    if (now == 0 || now != *rows) {
      *rows = now;
      return;
    }
    timer->deleteLater();
    report();
  });
  timer->start(200);
}

class Probe : public QObject {
 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* window = qobject_cast<QWidget*>(watched);
    if (event->type() != QEvent::Show || !window || !window->isWindow()) return false;
    if (auto* dialog = qobject_cast<QFileDialog*>(window)) {
      if (auto* tree = dialog->findChild<QTreeView*>(QStringLiteral("treeView"))) {
        WhenFilled(tree, [tree] { WriteReport("file-dialog.columns", ColumnsReport(*tree)); });
      }
      return false;
    }
    for (QAbstractItemView* view : window->findChildren<QAbstractItemView*>()) {
      if (!view->isVisibleTo(window) || view->window() != window) continue;
      const QString name = window->objectName() + QStringLiteral(".entries");
      WhenFilled(view, [view, name] { WriteReport(name, EntriesReport(*view)); });
    }
    return false;
  }
};

}  // namespace

class DesktopProbePlugin : public QGenericPlugin {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "desktop_probe.json")

 public:
  QObject* create(const QString&, const QString&) override {
    auto* probe = new Probe;  // Qt deletes the plugins' objects with the application
    QCoreApplication::instance()->installEventFilter(probe);
    return probe;
  }
};

#include "desktop_probe.moc"
