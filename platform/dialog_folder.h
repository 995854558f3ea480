#pragma once
// Qt's file dialog holds paths as text and loses the bytes of a name that
// is not UTF-8, so it cannot stand in such a folder by its own path. It is
// shown the current folder through the system's link to it instead, and
// the paths it gives back under that link are put back on the folder's own
// bytes.

#include <QString>

namespace platform {

class DialogFolder {
 public:
  // The current folder, held as CurrentFolder gives it.
  explicit DialogFolder(QString currentFolder);

  // The path to start the dialog in: the folder's own when it is text.
  const QString& ForDialog() const { return forDialog_; }
  // The path the dialog chose, on the folder's own bytes.
  QString FromDialog(const QString& chosen) const;

 private:
  QString folder_;
  QString forDialog_;
};

}  // namespace platform
