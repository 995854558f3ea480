#include <QWidget>
#include <algorithm>

#include "platform/form.h"
#include "platform/form_window.h"
#include "platform/twips.h"
#include "platform/window_manager.h"

// A form's outer place: the client rectangle of its window in the normal
// state, with the frame the window manager puts around it. The frame is
// asked of the window manager before the window is first shown, so that a
// place set then (from the design, the settings file or the centring)
// reads back unchanged once the window stands framed on the screen.
namespace platform {
namespace {

// The frame last seen for each border style: what the next window of that
// style will most likely get where the window manager cannot tell ahead.
QMargins& LastFrameSeen(BorderStyle style) {
  static QMargins frames[3];
  return frames[static_cast<int>(style)];
}

}  // namespace

bool Form::HeldNormal() const {
  return detail::TheWindowManager().StateOf(*window_) == WindowState::Normal;
}

void Form::KnowFrame() const {
  if (frameKnown_) return;
  frameKnown_ = true;
  frame_ = detail::TheWindowManager().FrameAhead(*window_).value_or(LastFrameSeen(border_));
}

QRect Form::OuterRect() const {
  KnowFrame();
  return normalClient_.marginsAdded(frame_);
}

int Form::Left() const { return ToTwips(OuterRect().left()); }
int Form::Top() const { return ToTwips(OuterRect().top()); }
int Form::Width() const { return ToTwips(OuterRect().width()); }
int Form::Height() const { return ToTwips(OuterRect().height()); }
int Form::ClientWidth() const { return ToTwips(client_->width()); }
int Form::ClientHeight() const { return ToTwips(client_->height()); }

void Form::PlaceClient(const QPoint& topLeft) {
  normalClient_.moveTopLeft(topLeft);
  // Placed by its client area, which the window manager keeps where it is
  // asked to be whatever frame it adds.
  if (HeldNormal()) {
    window_->setGeometry(QRect(topLeft, window_->size()));
  }
}

void Form::Move(int left, int top) {
  centred_ = false;
  KnowFrame();
  PlaceClient(QPoint(ToPixels(left) + frame_.left(), ToPixels(top) + frame_.top()));
}

void Form::Move(int left, int top, int width, int height) {
  Move(left, top);
  SetOuterSize(ToPixels(width), ToPixels(height));
}

void Form::SetOuterSize(int widthPx, int heightPx) {
  KnowFrame();
  const int w = std::max(0, widthPx - frame_.left() - frame_.right());
  const int h = std::max(0, heightPx - frame_.top() - frame_.bottom());
  clientSize_ = QSize(w, std::max(0, h - MenuBarHeight()));
  ApplyClientSize();
}

void Form::SetLeft(int left) { Move(left, Top()); }
void Form::SetTop(int top) { Move(Left(), top); }
void Form::SetWidth(int width) { SetOuterSize(ToPixels(width), OuterRect().height()); }
void Form::SetHeight(int height) { SetOuterSize(OuterRect().width(), ToPixels(height)); }

void Form::OnPlaceChanged() {
  if (HeldNormal()) normalClient_ = window_->geometry();
}

void Form::OnFrameChanged(const QMargins& frame) {
  // A maximised window's frame is not the one around its normal place.
  if (!HeldNormal()) return;
  LastFrameSeen(border_) = frame;
  const bool centred = centred_;
  centred_ = false;
  if (!frameKnown_) {
    frame_ = frame;
    frameKnown_ = true;
    return;
  }
  if (frame == frame_) return;
  // Framed otherwise than foretold (a busy window manager answers too late):
  // the outer place stays as it was set, or in the middle of the screen.
  const QRect outer = OuterRect();
  frame_ = frame;
  if (border_ == BorderStyle::Sizable) SetOuterSize(outer.width(), outer.height());
  if (centred) {
    CenterOnScreen(*this);
  } else {
    PlaceClient(outer.topLeft() + QPoint(frame.left(), frame.top()));
  }
}

}  // namespace platform
