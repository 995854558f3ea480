#include "platform/form.h"

#include <QFont>
#include <QMenuBar>
#include <QPalette>
#include <QPushButton>

#include "platform/controls.h"
#include "platform/focus_tracker.h"
#include "platform/form_window.h"
#include "platform/handler_gate.h"
#include "platform/twips.h"

// Design of a form: the window, its client area, its frame and its place.
namespace platform {

Form::Form(const QString& name) : name_(name) {
  window_ = new FormWindow(*this);
  window_->setObjectName(name);
  client_ = new QWidget(window_);
  client_->setObjectName(name + QStringLiteral("_client"));
  window_->setCentralWidget(client_);
  // The designs give boxes of 285 twips (19 pixels) and labels sized for a
  // small system font: Liberation Sans at 10 pixels fits every caption.
  QFont font(QStringLiteral("Liberation Sans"));
  font.setPixelSize(10);
  client_->setFont(font);
  ApplyFrame();
  ApplyClientSize();
  normalClient_.moveTopLeft(window_->pos());
}

Form::~Form() {
  *alive_ = false;
  tearingDown_ = true;
  detail::TeardownScope quiet;
  detail::FocusTracker::Instance().ForgetForm(this);
  EndModal();
  delete window_;
}

void Form::SetCaption(const QString& caption) {
  caption_ = caption;
  // "[*]" is Qt's modified-marker; doubled it shows as written.
  QString shown = caption;
  shown.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
  window_->setWindowTitle(shown);
}

QString Form::Caption() const { return caption_; }

void Form::SetClientSize(int widthTwips, int heightTwips) {
  clientSize_ = QSize(ToPixels(widthTwips), ToPixels(heightTwips));
  ApplyClientSize();
}

void Form::SetBorderStyle(BorderStyle style) {
  border_ = style;
  if (style == BorderStyle::FixedToolWindow) {
    minButton_ = false;
    maxButton_ = false;
    showInTaskbar_ = false;
  } else if (style == BorderStyle::FixedSingle) {
    maxButton_ = false;
  }
  ApplyFrame();
  ApplyClientSize();
}

void Form::SetMinButton(bool on) {
  minButton_ = on;
  ApplyFrame();
}

void Form::SetMaxButton(bool on) {
  maxButton_ = on;
  ApplyFrame();
}

void Form::SetShowInTaskbar(bool on) {
  showInTaskbar_ = on;
  ApplyFrame();
}

void Form::SetIcon(const QIcon& icon) { window_->setWindowIcon(icon); }

void Form::SetBackColor(const QColor& color) {
  QPalette palette = client_->palette();
  palette.setColor(QPalette::Window, color);
  client_->setPalette(palette);
  client_->setAutoFillBackground(true);
}

QMenuBar* Form::MenuBar() {
  const bool first = window_->findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly) == nullptr;
  QMenuBar* bar = window_->menuBar();
  if (first) {
    // In the window, not a desktop's global menu: the client area's place
    // must not depend on the desktop.
    bar->setNativeMenuBar(false);
    ApplyClientSize();
  }
  return bar;
}

int Form::MenuBarHeight() const {
  auto* bar = window_->findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly);
  return bar ? bar->sizeHint().height() : 0;
}

void Form::ApplyFrame() {
  Qt::WindowFlags flags = Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  if (border_ == BorderStyle::FixedToolWindow || !showInTaskbar_) {
    flags |= Qt::Tool;
  } else {
    flags |= Qt::Window;
  }
  if (border_ != BorderStyle::FixedToolWindow) {
    // A modal window asks for no minimise: nothing would be left on screen
    // to take the input that the other windows refuse.
    if (minButton_ && !modal_) flags |= Qt::WindowMinimizeButtonHint;
    if (maxButton_) flags |= Qt::WindowMaximizeButtonHint;
  }
  const bool wasVisible = window_->isVisible();
  window_->setWindowFlags(flags);
  if (wasVisible) window_->show();  // changing the flags hides a window
  if (!shownOnce_) frameKnown_ = false;  // another frame, asked again
}

void Form::ApplyClientSize() {
  const int menu = MenuBarHeight();
  const QSize outer(clientSize_.width(), clientSize_.height() + menu);
  if (border_ == BorderStyle::Sizable) {
    window_->setMinimumSize(0, 0);
    window_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    window_->resize(outer);
  } else {
    window_->setFixedSize(outer);
  }
  // The layout places the client at the next showing; controls placed
  // against it (a top-aligned toolbar) need its size now.
  if (!window_->isVisible()) client_->resize(clientSize_);
  normalClient_.setSize(outer);
  OnSizeChanged();
}

QWidget* Form::Window() const { return window_; }
QWidget* Form::Client() const { return client_; }

void Form::SetDefaultButton(CommandButton* button) {
  if (defaultButton_ && defaultButton_->Widget()) {
    static_cast<QPushButton*>(defaultButton_->Widget())->setDefault(false);
  }
  defaultButton_ = button;
  if (button) static_cast<QPushButton*>(button->Widget())->setDefault(true);
}

}  // namespace platform
