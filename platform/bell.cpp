#include <QApplication>

#include "platform/services.h"

namespace platform {
namespace {
std::function<void()> g_counter;
}  // namespace

void SetBeepCounter(std::function<void()> counter) { g_counter = std::move(counter); }

void Beep() {
  if (g_counter) {
    g_counter();
    return;
  }
  QApplication::beep();
}

}  // namespace platform
