#pragma once

#include <QStringList>

#include "platform/form.h"
#include "qt_printers.h"

namespace platform::testing {

// A form that records its life-cycle handlers in one log, in order, so a
// test sees both what ran and when.
class TestForm : public Form {
 public:
  explicit TestForm(const QString& name = QStringLiteral("TestForm")) : Form(name) {
    SetClientSize(4500, 3000);
    SetBorderStyle(BorderStyle::FixedSingle);
  }
  void Load() override { log << QStringLiteral("Load"); }
  void Resize() override {
    log << QStringLiteral("Resize");
    if (onResize) onResize();
  }
  void Unload() override {
    log << QStringLiteral("Unload");
    if (onUnload) onUnload();
  }
  int Count(const QString& entry) const { return static_cast<int>(log.count(entry)); }

  QStringList log;
  std::function<void()> onResize;
  std::function<void()> onUnload;
};

}  // namespace platform::testing
