#pragma once

#include <QString>
#include <QStringList>
#include <deque>
#include <optional>
#include <vector>

#include "platform/services.h"

// Stand-ins for the desktop services, each installed for its own lifetime:
// they record what the program asked for and answer as scripted.
namespace platform::testing {

class BeepCounter {
 public:
  BeepCounter();
  ~BeepCounter();
  int Count() const { return count_; }

 private:
  int count_ = 0;
};

class AddressRecorder {
 public:
  explicit AddressRecorder(bool succeed = true);
  ~AddressRecorder();
  const QStringList& Addresses() const { return addresses_; }

 private:
  bool succeed_;
  QStringList addresses_;
};

class EndRecorder {
 public:
  EndRecorder();
  ~EndRecorder();
  int Count() const { return count_; }

 private:
  int count_ = 0;
};

class HelpRecorder {
 public:
  HelpRecorder();
  ~HelpRecorder();
  const QStringList& Paths() const { return paths_; }

 private:
  QStringList paths_;
};

// Answers Save As dialogs from a queue; an empty queue cancels.
class SaveAsScript {
 public:
  struct Shown {
    QString title, filter, defaultExt, fileName;
    int filterIndex = 0;
  };
  SaveAsScript();
  ~SaveAsScript();
  void Answer(const QString& path, int filterIndex) {
    answers_.push_back(SaveAsDialog::Answer{path, filterIndex});
  }
  void Cancel() { answers_.push_back(std::nullopt); }
  const std::vector<Shown>& Calls() const { return calls_; }

 private:
  std::deque<std::optional<SaveAsDialog::Answer>> answers_;
  std::vector<Shown> calls_;
};

}  // namespace platform::testing
