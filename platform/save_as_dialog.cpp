#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <memory>

#include "platform/dialog_folder.h"
#include "platform/file_dialog_columns.h"
#include "platform/services.h"

namespace platform {
namespace {
std::function<std::optional<SaveAsDialog::Answer>(const SaveAsDialog&)> g_responder;
}  // namespace

struct SaveAsDialog::Impl {
  // Made at the first showing: building a file dialog costs more than the
  // rest of the editor's start-up.
  std::unique_ptr<QFileDialog> dialog;
  QString title;
  QString filter;
  QString defaultExt;
  QString fileName;
  int filterIndex = 1;
  QStringList nameFilters;
};

SaveAsDialog::SaveAsDialog() : impl_(new Impl) {}

SaveAsDialog::~SaveAsDialog() { delete impl_; }

void SaveAsDialog::SetResponder(
    std::function<std::optional<Answer>(const SaveAsDialog&)> responder) {
  g_responder = std::move(responder);
}

void SaveAsDialog::SetTitle(const QString& title) {
  impl_->title = title;
  if (impl_->dialog) impl_->dialog->setWindowTitle(title);
}
QString SaveAsDialog::Title() const { return impl_->title; }

void SaveAsDialog::SetFilter(const QString& filter) {
  impl_->filter = filter;
  impl_->nameFilters.clear();
  for (const FileFilter& entry : ParseFileFilter(filter)) impl_->nameFilters << QtNameFilter(entry);
  if (impl_->dialog) impl_->dialog->setNameFilters(impl_->nameFilters);
}
QString SaveAsDialog::Filter() const { return impl_->filter; }

void SaveAsDialog::SetDefaultExt(const QString& ext) {
  QString suffix = ext;
  if (suffix.startsWith(QChar('.'))) suffix.remove(0, 1);
  impl_->defaultExt = suffix;
  if (impl_->dialog) impl_->dialog->setDefaultSuffix(suffix);
}
QString SaveAsDialog::DefaultExt() const { return impl_->defaultExt; }

QString SaveAsDialog::FileName() const { return impl_->fileName; }
void SaveAsDialog::SetFileName(const QString& name) { impl_->fileName = name; }

int SaveAsDialog::FilterIndex() const { return impl_->filterIndex; }
void SaveAsDialog::SetFilterIndex(int index) {
  const int count = static_cast<int>(impl_->nameFilters.size());
  impl_->filterIndex = count == 0 ? 1 : std::clamp(index, 1, count);
}

QFileDialog* SaveAsDialog::Dialog() const {
  if (!impl_->dialog) {
    auto d = std::make_unique<QFileDialog>();
    // Qt's own widgets, so that the dialog looks and behaves the same on every
    // desktop and can be driven by tests.
    d->setOption(QFileDialog::DontUseNativeDialog, true);
    d->setOption(QFileDialog::DontConfirmOverwrite, false);
    d->setAcceptMode(QFileDialog::AcceptSave);
    d->setFileMode(QFileDialog::AnyFile);
    d->setWindowModality(Qt::ApplicationModal);
    d->setWindowTitle(impl_->title);
    d->setNameFilters(impl_->nameFilters);
    d->setDefaultSuffix(impl_->defaultExt);
    detail::FitDetailColumns(*d);
    impl_->dialog = std::move(d);
  }
  return impl_->dialog.get();
}

bool SaveAsDialog::Show() {
  if (g_responder) {
    const std::optional<Answer> answer = g_responder(*this);
    if (!answer) return false;
    impl_->fileName = answer->path;
    SetFilterIndex(answer->filterIndex);
    return true;
  }
  QFileDialog& d = *Dialog();
  const DialogFolder start(CurrentFolder());  // the folder the program stands in now
  d.setDirectory(start.ForDialog());
  if (!impl_->nameFilters.isEmpty()) {
    d.selectNameFilter(impl_->nameFilters.value(impl_->filterIndex - 1));
  }
  // Qt passes over an empty name and would offer the one last typed.
  if (impl_->fileName.isEmpty()) {
    if (auto* typed = d.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) typed->clear();
  } else {
    d.selectFile(impl_->fileName);
  }
  if (d.exec() != QDialog::Accepted) return false;
  const QStringList chosen = d.selectedFiles();
  if (chosen.isEmpty()) return false;
  impl_->fileName = start.FromDialog(chosen.first());
  const qsizetype index = impl_->nameFilters.indexOf(d.selectedNameFilter());
  impl_->filterIndex = index >= 0 ? static_cast<int>(index) + 1 : 1;
  return true;
}

}  // namespace platform
