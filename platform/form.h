#pragma once

#include <QColor>
#include <QIcon>
#include <QMargins>
#include <QRect>
#include <QSize>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class QWidget;
class QMenuBar;
class QEventLoop;

namespace platform {

class FormWindow;
class CommandButton;
class Control;
class Menu;

enum class BorderStyle { FixedSingle, Sizable, FixedToolWindow };
enum class WindowState { Normal = 0, Minimized = 1, Maximized = 2 };

// One window of the program. Subclasses build their controls in the
// constructor (as members) and override the three life-cycle handlers.
// A form is created unseen; FormHandle runs Load right after construction.
class Form {
 public:
  explicit Form(const QString& name);
  virtual ~Form();
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  // Life-cycle handlers. Unload runs from Unload() and from the close box;
  // destruction never runs a handler, so ending the program runs none.
  virtual void Load() {}
  virtual void Resize() {}
  virtual void Unload() {}

  // Design.
  void SetCaption(const QString& caption);
  QString Caption() const;
  void SetClientSize(int widthTwips, int heightTwips);
  void SetBorderStyle(BorderStyle style);
  void SetMinButton(bool on);
  void SetMaxButton(bool on);
  void SetShowInTaskbar(bool on);
  void SetIcon(const QIcon& icon);
  void SetBackColor(const QColor& color);
  QMenuBar* MenuBar();  // created on first use, above the client area

  // Outer place and size in twips, frame included where the window manager
  // adds one, before the first showing as after it. A maximised or
  // minimised form reports its normal place.
  int Left() const;
  int Top() const;
  int Width() const;
  int Height() const;
  void Move(int left, int top);
  void Move(int left, int top, int width, int height);
  void SetLeft(int left);
  void SetTop(int top);
  void SetWidth(int width);
  void SetHeight(int height);
  int ClientWidth() const;   // twips, as the window is now
  int ClientHeight() const;  // twips, as the window is now

  // Window state; setting it from code raises Resize at once.
  WindowState State() const;
  void SetWindowState(WindowState state);

  bool Visible() const;
  void Show();       // without modality: returns at once
  void ShowModal();  // returns when the window is hidden or unloaded
  void Hide();       // stays loaded
  // Runs the Unload handler, hides the window and releases it: the handle
  // that created it loads a fresh one at the next touch. Safe to call from
  // inside one of the form's own handlers (destruction is deferred).
  void UnloadForm();
  bool IsUnloaded() const { return unloaded_; }

  // The button that Enter clicks wherever the focus is in this window.
  void SetDefaultButton(CommandButton* button);
  CommandButton* DefaultButton() const { return defaultButton_; }

  QWidget* Window() const;   // the top-level widget
  QWidget* Client() const;   // the client area controls are placed on
  const QString& Name() const { return name_; }

  // Called by FormHandle: what to do when the form is unloaded.
  void SetReleaseCallback(std::function<void()> release) { release_ = std::move(release); }

 private:
  friend class FormWindow;
  void RaiseResize();
  void OnCloseBox();
  void OnStateChangedByUser(WindowState state);
  void OnRestored();
  void OnMinimised();
  void EndModal();
  bool IsInnermostModal() const;
  void BringBack();  // a minimised modal window, shown again over the others
  void OnFrameChanged(const QMargins& frame);
  void OnPlaceChanged();

  friend class Control;
  friend class Menu;
  void OnShown();
  void OnHidden();
  void OnSizeChanged();
  void ApplyFrame();        // window flags from border style and buttons
  void ApplyClientSize();   // fixed or initial window size from the client size
  void SetOuterSize(int widthPx, int heightPx);
  void KnowFrame() const;   // the frame, asked of the window manager once if need be
  QRect OuterRect() const;  // pixels, of the normal window
  void PlaceClient(const QPoint& topLeft);
  bool HeldNormal() const;  // by the window manager, now
  int MenuBarHeight() const;
  void AddToTabOrder(Control* control);
  void RemoveFromTabOrder(Control* control);
  void MoveInTabOrder(Control* control, int index);
  void ApplyTabOrder();
  void FocusFirstControl();

  QString name_;
  FormWindow* window_ = nullptr;
  QWidget* client_ = nullptr;
  WindowState state_ = WindowState::Normal;
  CommandButton* defaultButton_ = nullptr;
  std::function<void()> release_;
  bool unloaded_ = false;
  bool modalRunning_ = false;
  bool modal_ = false;  // shown modal: from the modal show until it returns

  QString caption_;
  BorderStyle border_ = BorderStyle::Sizable;
  bool minButton_ = true;
  bool maxButton_ = true;
  bool showInTaskbar_ = true;
  QSize clientSize_{320, 240};  // pixels
  bool shownOnce_ = false;
  bool unloading_ = false;
  bool tearingDown_ = false;
  QSize lastResizeSize_;
  // The frame counted around the window and the window's place in its
  // normal state (its client rectangle with the menu bar), kept while it is
  // maximised or minimised.
  mutable QMargins frame_;
  mutable bool frameKnown_ = false;
  QRect normalClient_;
  // Placed in the middle of the screen and not moved since: a frame learned
  // only once the window shows keeps it in the middle.
  bool centred_ = false;
  friend void CenterOnScreen(Form& form);
  QEventLoop* modalLoop_ = nullptr;
  std::vector<Control*> tabOrder_;
  // Cleared when the form is destroyed: lets a running modal loop or a
  // handler further up the stack notice that its form is gone.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// Test seam: called once each modal window is up, from inside its modal
// loop, so that a test can act in the window and then close it.
void SetModalHook(std::function<void(Form&)> hook);

// Loads its form on first touch: the form is constructed unseen and its
// Load handler runs. After the form unloads, the next touch loads a new one.
template <class F>
class FormHandle {
 public:
  using Factory = std::function<std::unique_ptr<F>()>;
  explicit FormHandle(Factory factory) : factory_(std::move(factory)) {}

  F& operator*() { return Get(); }
  F* operator->() { return &Get(); }
  bool IsLoaded() const { return form_ != nullptr; }
  // Unloads the form if it is loaded; otherwise does nothing.
  void Unload() {
    if (form_) form_->UnloadForm();
  }

 private:
  F& Get() {
    if (form_) return *form_;
    form_ = factory_();
    F* raw = form_.get();
    raw->SetReleaseCallback([this, raw] { Release(raw); });
    raw->Load();
    // A Load that unloads its own form leaves it alive until the deferred
    // delete, so the touch that loaded it still gets an object.
    return *raw;
  }
  void Release(F* raw);  // defined in form_handle_release (deferred delete)

  Factory factory_;
  std::unique_ptr<F> form_;
};

// Destroys a released form once the running event handlers have returned.
void DeferDelete(std::unique_ptr<Form> form);

template <class F>
void FormHandle<F>::Release(F* raw) {
  if (form_.get() == raw) DeferDelete(std::unique_ptr<Form>(form_.release()));
}

// Moves the form so that it stands in the middle of the screen.
void CenterOnScreen(Form& form);

// Screen size in twips.
int ScreenWidth();
int ScreenHeight();

}  // namespace platform
