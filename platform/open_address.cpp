#include <QProcess>
#include <QStandardPaths>

#include "platform/services.h"

namespace platform {
namespace {
std::function<bool(const QString&)> g_opener;
const QString kOpener = QStringLiteral("xdg-open");
}  // namespace

void SetAddressOpener(std::function<bool(const QString& address)> opener) {
  g_opener = std::move(opener);
}

// The address goes to the opener as one argument; no shell ever sees it.
bool OpenAddress(const QString& address, QString* reason) {
  if (g_opener) {
    const bool ok = g_opener(address);
    if (!ok && reason) *reason = QStringLiteral("the address opener refused %1").arg(address);
    return ok;
  }
  if (QStandardPaths::findExecutable(kOpener).isEmpty()) {
    if (reason) *reason = QStringLiteral("%1 is not installed").arg(kOpener);
    return false;
  }
  QProcess process;
  process.setProgram(kOpener);
  process.setArguments({address});
  process.setStandardInputFile(QProcess::nullDevice());
  process.setStandardOutputFile(QProcess::nullDevice());
  process.setStandardErrorFile(QProcess::nullDevice());
  if (!process.startDetached()) {
    if (reason) *reason = process.errorString();
    return false;
  }
  return true;
}

}  // namespace platform
