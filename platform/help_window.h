#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

class QPlainTextEdit;
class QWindow;

namespace platform::detail {

// Read-only window that shows the text of the help file. It belongs to the
// window help was asked from, or to the modal window on top: it stacks
// above that window, and a modal window never blocks it (Qt lets a modal
// window's transient children take input, and a window manager gives them
// the focus).
class HelpWindow : public QWidget {
 public:
  HelpWindow();
  // Reads the file afresh and shows the window; a file that cannot be read
  // shows a line that says so.
  void ShowFile(const QString& path);
  QString Text() const;

 protected:
  bool event(QEvent* event) override;

 private:
  QWindow* Owner() const;
  // Shown as the owner's: the window system reads the owner only when a
  // window maps, so a new owner maps the window again.
  void ShowOwnedBy(QWindow* owner, bool activate);

  QPlainTextEdit* text_;
  bool placed_ = false;
  QPointer<QWindow> mappedOwner_;  // the owner the window system knows
  QMetaObject::Connection ownerGone_;
};

// The one help window of the program, created on first use.
HelpWindow& TheHelpWindow();

}  // namespace platform::detail
