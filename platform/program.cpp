#include <QCoreApplication>

#include "platform/handler_gate.h"
#include "platform/services.h"
#include "platform/system_path.h"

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

QString CommandLine(int argc, const char* const argv[]) {
  QByteArray line;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) line += ' ';
    line += argv[i];
  }
  return PathFromSystem(line);
}

QString ProgramFolder() { return QCoreApplication::applicationDirPath(); }

}  // namespace platform
