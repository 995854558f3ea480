#include <QCoreApplication>

#include "platform/handler_gate.h"
#include "platform/services.h"

namespace platform {
namespace {
std::function<void()> g_ender;
}  // namespace

void SetProgramEnder(std::function<void()> ender) { g_ender = std::move(ender); }

// The seam replaces the whole ending, so a test goes on with live handlers.
void EndProgram() {
  if (g_ender) {
    g_ender();
    return;
  }
  detail::StopHandlers();
  QCoreApplication::exit(0);
}

QString CommandLine() {
  const QStringList arguments = QCoreApplication::arguments();
  return arguments.mid(1).join(QChar(' '));
}

QString ProgramFolder() { return QCoreApplication::applicationDirPath(); }

}  // namespace platform
