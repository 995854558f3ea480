#include "platform/help_window.h"

#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include "platform/services.h"

namespace platform::detail {

HelpWindow::HelpWindow() : text_(new QPlainTextEdit(this)) {
  setObjectName(QStringLiteral("platform_help_window"));
  // A dialog, so that the window system learns whom it belongs to.
  setWindowFlags(Qt::Dialog | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
  setFocusProxy(text_);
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
  create();  // the native window, to know its owner before it shows
  QWindow* owner = Owner();
  if (!placed_) {
    // Beside the window it explains rather than centred over it, as a
    // window manager places a dialog: near the top left of the screen (a
    // place of exactly 0, 0 some window managers take for none), and from
    // then on where the user leaves it.
    const QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    constexpr int kMargin = 20;  // pixels
    if (screen) {
      windowHandle()->setFramePosition(screen->availableGeometry().topLeft() +
                                       QPoint(kMargin, kMargin));
    }
    placed_ = true;
  }
  ShowOwnedBy(owner, true);
}

void HelpWindow::ShowOwnedBy(QWindow* owner, bool activate) {
  if (owner != mappedOwner_ || !isVisible()) {
    hide();
    windowHandle()->setTransientParent(owner);
    disconnect(ownerGone_);
    mappedOwner_ = owner;
    // An owner that goes (a message box answered, a window closed) would
    // leave help owned by no window, which a modal one then keeps from the
    // focus: help passes to the window on top then.
    if (owner) {
      ownerGone_ = connect(owner, &QWindow::visibleChanged, this, [this](bool visible) {
        if (visible) return;
        QTimer::singleShot(0, this, [this] {
          if (isVisible()) ShowOwnedBy(Owner(), false);
        });
      });
    }
  }
  setAttribute(Qt::WA_ShowWithoutActivating, !activate);
  show();
  if (!activate) return;
  raise();
  activateWindow();
}

bool HelpWindow::event(QEvent* event) {
  // A modal window opened while help is shown: help joins it. The window
  // system keeps the owner it has, which the focus rules allow.
  if (event->type() == QEvent::WindowBlocked && windowHandle()) {
    windowHandle()->setTransientParent(QGuiApplication::modalWindow());
  }
  return QWidget::event(event);
}

QWindow* HelpWindow::Owner() const {
  QWindow* owner = QGuiApplication::modalWindow();
  if (!owner) owner = QGuiApplication::focusWindow();
  // A menu that has the keyboard belongs to the window it opened from.
  while (owner && owner->type() == Qt::Popup) owner = owner->transientParent();
  if (owner == windowHandle()) owner = mappedOwner_;
  // A window that has gone owns nothing: help then belongs to them all.
  return owner && owner->isVisible() ? owner : nullptr;
}

QString HelpWindow::Text() const { return text_->toPlainText(); }

HelpWindow& TheHelpWindow() {
  static HelpWindow* window = new HelpWindow;  // kept for the program's life
  return *window;
}

}  // namespace platform::detail
