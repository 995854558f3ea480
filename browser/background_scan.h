#pragma once
// A folder read on a thread of its own, so that the program goes on
// answering while a large folder is read. The scan is taken on the
// program's own thread.

#include <QObject>
#include <QString>
#include <functional>
#include <thread>

#include "browser/folder_scan.h"

namespace browser {

class BackgroundScan {
 public:
  // Starts reading the folder. Once it is read, done runs on the context's
  // thread, from its event loop; the context must outlive this object.
  BackgroundScan(const QString& folder, QObject* context, std::function<void()> done);
  ~BackgroundScan();  // waits for the reading to end
  BackgroundScan(const BackgroundScan&) = delete;
  BackgroundScan& operator=(const BackgroundScan&) = delete;

  const QString& Folder() const { return folder_; }
  // The folder's scan, once: waits for it while it is still being read.
  FolderScan Take();

 private:
  const QString folder_;
  FolderScan scan_;  // written by the thread, read after it has ended
  std::thread thread_;
};

}  // namespace browser
