#pragma once

#include <QMainWindow>

namespace platform {

class Form;

// The top-level window of a form: a main window whose central widget is the
// form's client area, under the optional menu bar. It hands the window
// system's events to its form, which turns them into the form's handlers.
class FormWindow : public QMainWindow {
 public:
  explicit FormWindow(Form& form);
  Form& OwnerForm() const { return *form_; }
  // The window manager framed the window anew.
  void FrameChanged(const QMargins& frame);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  Form* form_;
};

// Clicks the form's default button for Enter; false when it has none that
// is enabled.
bool ClickDefaultButton(Form& form);

// The form whose window holds this widget, or null.
Form* FormOf(const QWidget* widget);

}  // namespace platform
