#pragma once

class QFileDialog;

namespace platform::detail {

// Qt sizes the detail columns of its file dialog for sample texts narrower
// than the ones it shows ("400 bytes", a date with seconds) and keeps those
// widths from one use to the next in settings all Qt programs share. This
// gives each column the width of the widest text it shows, widened again
// when a listed folder shows a wider one, and the list the width of all
// its columns, so that the dialog opens with them whole.
void FitDetailColumns(QFileDialog& dialog);

}  // namespace platform::detail
