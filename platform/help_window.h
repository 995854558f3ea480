#pragma once

#include <QString>
#include <QWidget>

class QPlainTextEdit;

namespace platform::detail {

// Read-only window that shows the text of the help file.
class HelpWindow : public QWidget {
 public:
  HelpWindow();
  // Reads the file afresh and shows the window; a file that cannot be read
  // shows a line that says so.
  void ShowFile(const QString& path);
  QString Text() const;

 private:
  QPlainTextEdit* text_;
};

// The one help window of the program, created on first use.
HelpWindow& TheHelpWindow();

}  // namespace platform::detail
