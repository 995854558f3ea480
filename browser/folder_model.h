#pragma once
// The folder model: the listed folder's path, moved to another folder only
// when that folder can be entered.

#include <QString>
#include <functional>

namespace browser {

// Whether the folder exists and may be opened and entered; the system's
// reason in reason when not.
bool CanEnterFolder(const QString& path, QString* reason = nullptr);

class FolderModel {
 public:
  explicit FolderModel(const QString& startFolder);

  const QString& Path() const { return path_; }

  // Moves to the folder named by target: a full path, or a path followed by
  // "/.." for its parent. When the folder cannot be entered the model stays
  // where it was and false comes back with the reason. Raises Change, nested,
  // when the path changes.
  bool SetPath(const QString& target, QString* reason = nullptr);

  // Puts the model back on a folder that is still listed, without Change:
  // for a listing that failed after the model had moved.
  void Restore(const QString& path) { path_ = path; }

  std::function<void()> Change;

 private:
  QString path_;
};

}  // namespace browser
