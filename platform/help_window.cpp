#include "platform/help_window.h"

#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "platform/services.h"

namespace platform::detail {

HelpWindow::HelpWindow() : text_(new QPlainTextEdit(this)) {
  setObjectName(QStringLiteral("platform_help_window"));
  setWindowFlag(Qt::Window);
  text_->setReadOnly(true);
  text_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(text_);
  resize(560, 480);
}

void HelpWindow::ShowFile(const QString& path) {
  QFile file(path);
  QString text;
  if (file.open(QIODevice::ReadOnly)) {
    text = QString::fromUtf8(file.readAll());
  } else {
    text = QStringLiteral("The help file %1 cannot be read: %2").arg(path, file.errorString());
  }
  setWindowTitle(kAppTitle + QStringLiteral(" - Help - ") + QFileInfo(path).fileName());
  text_->setPlainText(text);
  show();
  raise();
  activateWindow();
}

QString HelpWindow::Text() const { return text_->toPlainText(); }

HelpWindow& TheHelpWindow() {
  static HelpWindow* window = new HelpWindow;  // kept for the program's life
  return *window;
}

}  // namespace platform::detail
