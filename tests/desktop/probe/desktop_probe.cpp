// Loaded into the real editor by Qt's generic plugin mechanism
// (QT_QPA_GENERIC_PLUGINS=desktopprobe), so that a desktop session learns
// what only the program knows: once a file dialog has listed its folder,
// whether each column of its detail view shows its texts whole. One line
// per column goes to the file named by DESKTOP_PROBE_REPORT:
//   <column> <width> <needed width> <right edge> <view width> whole|cut
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QGenericPlugin>
#include <QHeaderView>
#include <QPointer>
#include <QTimer>
#include <QTreeView>

namespace {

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

class ColumnsProbe : public QObject {
 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show) {
      if (auto* dialog = qobject_cast<QFileDialog*>(watched)) AwaitListing(dialog);
    }
    return false;
  }

 private:
  // Reports once the listed rows have stayed the same for a while: the
  // folder is read in the background.
  void AwaitListing(QFileDialog* dialog) {
    auto* tree = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
    if (!tree) return;
    auto* timer = new QTimer(tree);
    auto rows = std::make_shared<int>(-1);
    QObject::connect(timer, &QTimer::timeout, tree, [tree, timer, rows] {
      const int now = tree->model()->rowCount(tree->rootIndex());
      if (now == 0 || now != *rows) {
        *rows = now;
        return;
      }
      timer->deleteLater();
      QFile file(qEnvironmentVariable("DESKTOP_PROBE_REPORT"));
      if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        file.write(ColumnsReport(*tree).toUtf8());
      }
    });
    timer->start(200);
  }
};

}  // namespace

class DesktopProbePlugin : public QGenericPlugin {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "desktop_probe.json")

 public:
  QObject* create(const QString&, const QString&) override {
    auto* probe = new ColumnsProbe;  // Qt deletes the plugins' objects with the application
    QCoreApplication::instance()->installEventFilter(probe);
    return probe;
  }
};

#include "desktop_probe.moc"
