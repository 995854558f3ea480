#include "browser/background_scan.h"

#include <QMetaObject>

namespace browser {

BackgroundScan::BackgroundScan(const QString& folder, QObject* context, std::function<void()> done)
    : folder_(folder), thread_([this, folder, context, done = std::move(done)] {
        scan_ = ScanFolder(folder);
        QMetaObject::invokeMethod(context, done, Qt::QueuedConnection);
      }) {}

BackgroundScan::~BackgroundScan() {
  if (thread_.joinable()) thread_.join();
}

FolderScan BackgroundScan::Take() {
  if (thread_.joinable()) thread_.join();
  return std::move(scan_);
}

}  // namespace browser
