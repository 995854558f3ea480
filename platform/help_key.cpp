#include <QApplication>
#include <QKeyEvent>

#include "platform/help_window.h"
#include "platform/services.h"

namespace platform {
namespace {

std::function<void(const QString&)> g_viewer;
QString g_helpFile;

void ShowHelp(const QString& path) {
  if (g_viewer) {
    g_viewer(path);
    return;
  }
  detail::TheHelpWindow().ShowFile(path);
}

// F1 in any window of the program, whichever widget has the focus.
class HelpKeyFilter : public QObject {
 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_F1 || key->modifiers() != Qt::NoModifier) return false;
    ShowHelp(g_helpFile);
    return true;
  }
};

}  // namespace

void SetHelpViewer(std::function<void(const QString& path)> viewer) { g_viewer = std::move(viewer); }

void InstallHelpKey(const QString& helpFilePath) {
  static HelpKeyFilter* filter = nullptr;
  g_helpFile = helpFilePath;
  if (filter) return;
  filter = new HelpKeyFilter;
  qApp->installEventFilter(filter);
}

}  // namespace platform
