#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

class QFileDialog;

// The Windows services the forms use, in their Linux form. Each has a seam
// that tests replace (message boxes answered, beeps counted, the dialog
// answered, the web opener recorded, the settings folder redirected).
namespace platform {

inline const QString kAppTitle = QStringLiteral("Quorvelin's Item Editor");

// Message box answers and styles.
inline constexpr int kOk = 1;
inline constexpr int kYes = 6;
inline constexpr int kNo = 7;
inline constexpr int kStyleOk = 0;
inline constexpr int kStyleYesNoDefaultNo = 260;  // Yes/No (4) + second default (256)

// Shows a modal message box and waits for its answer. A text alone gives one
// OK button and the program's title; the character 13 breaks a line. The
// text is shown as plain text, whatever characters it holds.
int MsgBox(const QString& text, int style = kStyleOk, const QString& title = kAppTitle);
// The answer of the style's default button, as Enter would give it.
int DefaultAnswerOf(int style);

struct MessageBoxCall {
  QString text;
  int style = 0;
  QString title;
};
// Test seam: when set, answers every message box instead of showing one.
void SetMessageBoxResponder(std::function<int(const MessageBoxCall&)> responder);

// The X bell; the seam counts instead of ringing.
void Beep();
void SetBeepCounter(std::function<void()> counter);

// Posts "{F1}" or "{BS}" to the focused control; it is handled after the
// running handler returns.
void SendKeys(const QString& keys);

// F1 anywhere in the program shows this help file in a read-only window.
void InstallHelpKey(const QString& helpFilePath);
// Test seam: when set, receives the help file's path instead of a window.
void SetHelpViewer(std::function<void(const QString& path)> viewer);

// Opens a web address with the desktop's opener, the address as one argument
// and never through a shell; returns at once. False (with the reason) when
// the opener cannot be started.
bool OpenAddress(const QString& address, QString* reason = nullptr);
void SetAddressOpener(std::function<bool(const QString& address)> opener);

// Ends the program at once; no further handler runs.
void EndProgram();
void SetProgramEnder(std::function<void()> ender);

// The program's arguments after its name (argv once the application has
// taken out its own options), joined by single blanks and kept byte for
// byte as a path.
QString CommandLine(int argc, const char* const argv[]);

// The process's current folder; ChangeFolder returns false (with the
// system's reason) and leaves it as it was when the folder cannot be entered.
QString CurrentFolder();
bool ChangeFolder(const QString& path, QString* reason = nullptr);

// The per-user settings folder ($XDG_CONFIG_HOME, else ~/.config, then a
// folder of the program's own). Not created here: writers create it.
QString SettingsFolder();

// The folder that holds the running program (for the help file).
QString ProgramFolder();

// One entry of a dialog filter: what the user reads and the name patterns.
struct FileFilter {
  QString description;  // "Item Files (*.itm)"
  QString patterns;     // "*.itm"; several are separated by ";"
};
// Splits "Description|patterns|Description|patterns..."; a last description
// without patterns is dropped.
std::vector<FileFilter> ParseFileFilter(const QString& filter);
// The name filter the Qt dialog shows for an entry: the description, with
// the patterns in brackets added when it does not show them already.
QString QtNameFilter(const FileFilter& entry);

// Save As dialog kept for the life of its owner, so that it remembers the
// filter last chosen. Confirms before replacing a file.
class SaveAsDialog {
 public:
  SaveAsDialog();
  ~SaveAsDialog();
  SaveAsDialog(const SaveAsDialog&) = delete;
  SaveAsDialog& operator=(const SaveAsDialog&) = delete;
  void SetTitle(const QString& title);
  QString Title() const;
  // "Item Files (*.itm)|*.itm|Zorvanes Item Files (*.zif)|*.zif"
  void SetFilter(const QString& filter);
  QString Filter() const;
  void SetDefaultExt(const QString& ext);
  QString DefaultExt() const;
  QString FileName() const;
  void SetFileName(const QString& name);
  int FilterIndex() const;  // from 1
  void SetFilterIndex(int index);
  // Shows the dialog in the current folder; false when the user cancels.
  bool Show();
  // The Qt dialog itself (Qt's own widgets, never the desktop's), for tests
  // that drive it.
  QFileDialog* Dialog() const;

  struct Answer {
    QString path;     // full path chosen
    int filterIndex;  // from 1
  };
  // Test seam: answers every dialog (std::nullopt cancels).
  static void SetResponder(
      std::function<std::optional<Answer>(const SaveAsDialog&)> responder);

 private:
  struct Impl;
  Impl* impl_;
};

}  // namespace platform
