#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QThread>
#include <QWidget>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/window_manager.h"

// The X11 window manager asked through the extended window manager hints:
// the frame it will give a window that is not mapped yet
// (_NET_REQUEST_FRAME_EXTENTS), the frame it gave (_NET_FRAME_EXTENTS) and
// the state it holds a window in (_NET_WM_STATE).
namespace platform::detail {
namespace {

// Long enough for a window manager busy mapping other windows; one that
// says it answers and does not costs this once per window.
constexpr int kFrameAnswerMs = 200;

enum Name {
  kSupported,
  kRequestFrameExtents,
  kFrameExtents,
  kState,
  kHidden,
  kMaximisedVert,
  kMaximisedHorz,
  kFullScreen,
  kNameCount
};
constexpr const char* kNames[kNameCount] = {
    "_NET_SUPPORTED",
    "_NET_REQUEST_FRAME_EXTENTS",
    "_NET_FRAME_EXTENTS",
    "_NET_WM_STATE",
    "_NET_WM_STATE_HIDDEN",
    "_NET_WM_STATE_MAXIMIZED_VERT",
    "_NET_WM_STATE_MAXIMIZED_HORZ",
    "_NET_WM_STATE_FULLSCREEN",
};

class X11WindowManager : public WindowManager, public QAbstractNativeEventFilter {
 public:
  explicit X11WindowManager(xcb_connection_t* connection)
      : connection_(connection),
        root_(xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root) {
    // All asked at once: one round trip.
    xcb_intern_atom_cookie_t cookies[kNameCount];
    for (int i = 0; i < kNameCount; ++i) {
      cookies[i] = xcb_intern_atom(connection_, false, std::strlen(kNames[i]), kNames[i]);
    }
    for (int i = 0; i < kNameCount; ++i) {
      xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection_, cookies[i], nullptr);
      atoms_[i] = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
      std::free(reply);
    }
    QCoreApplication::instance()->installNativeEventFilter(this);
  }

  ~X11WindowManager() override {
    if (QCoreApplication::instance()) QCoreApplication::instance()->removeNativeEventFilter(this);
  }

  std::optional<QMargins> FrameAhead(QWidget& window) override {
    if (!Supported(atoms_[kRequestFrameExtents])) return std::nullopt;
    const std::unique_ptr<QWindow> like = WindowLike(window);
    const xcb_window_t id = static_cast<xcb_window_t>(like->winId());
    xcb_client_message_event_t request;
    std::memset(&request, 0, sizeof request);
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = id;
    request.type = atoms_[kRequestFrameExtents];
    xcb_send_event(connection_, false, root_,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&request));
    xcb_flush(connection_);
    // The answer is a property the window manager sets; Qt's event thread
    // takes the notice of it, so the property itself is asked for.
    const QDeadlineTimer deadline(kFrameAnswerMs);
    do {
      if (auto frame = ReadFrame(id)) return frame;
      QThread::usleep(250);
    } while (!deadline.hasExpired());
    return std::nullopt;
  }

  WindowState StateOf(QWidget& window) override {
    if (!window.testAttribute(Qt::WA_WState_Created)) return QtStateOf(window);
    WindowState state = WindowState::Normal;
    const auto id = static_cast<xcb_window_t>(window.winId());
    for (xcb_atom_t atom : ReadAtoms(id, atoms_[kState])) {
      if (atom == atoms_[kHidden]) return WindowState::Minimized;
      if (atom == atoms_[kMaximisedVert] || atom == atoms_[kMaximisedHorz] ||
          atom == atoms_[kFullScreen]) {
        state = WindowState::Maximized;
      }
    }
    return state;
  }

  bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
    if (type != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) return false;
    const auto* notify = reinterpret_cast<const xcb_property_notify_event_t*>(event);
    if (notify->atom != atoms_[kFrameExtents]) return false;
    QWidget* window = QWidget::find(static_cast<WId>(notify->window));
    if (!window || !window->isWindow()) return false;
    if (auto frame = ReadFrame(notify->window)) FrameChanged(*window, *frame);
    return false;  // Qt learns the frame from the same notice
  }

 private:
  std::vector<uint32_t> ReadCardinals(xcb_window_t window, xcb_atom_t property,
                                      xcb_atom_t type, uint32_t most = 16) const {
    std::vector<uint32_t> values;
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection_, xcb_get_property(connection_, false, window, property, type, 0, most),
        nullptr);
    if (reply && reply->format == 32 && reply->type == type) {
      const auto* data = static_cast<const uint32_t*>(xcb_get_property_value(reply));
      values.assign(data, data + xcb_get_property_value_length(reply) / 4);
    }
    std::free(reply);
    return values;
  }

  std::vector<xcb_atom_t> ReadAtoms(xcb_window_t window, xcb_atom_t property,
                                    uint32_t most = 16) const {
    return ReadCardinals(window, property, XCB_ATOM_ATOM, most);
  }

  // _NET_FRAME_EXTENTS is left, right, top, bottom.
  std::optional<QMargins> ReadFrame(xcb_window_t window) const {
    const std::vector<uint32_t> extents = ReadCardinals(window, atoms_[kFrameExtents], XCB_ATOM_CARDINAL);
    if (extents.size() != 4) return std::nullopt;
    return QMargins(static_cast<int>(extents[0]), static_cast<int>(extents[2]),
                    static_cast<int>(extents[1]), static_cast<int>(extents[3]));
  }

  bool Supported(xcb_atom_t hint) {
    if (!supportedRead_) {
      supported_ = ReadAtoms(root_, atoms_[kSupported], 1024);
      supportedRead_ = true;
    }
    for (xcb_atom_t atom : supported_) {
      if (atom == hint) return true;
    }
    return false;
  }

  xcb_connection_t* connection_;
  xcb_window_t root_;
  xcb_atom_t atoms_[kNameCount];
  bool supportedRead_ = false;
  std::vector<xcb_atom_t> supported_;
};

}  // namespace

std::unique_ptr<WindowManager> MakeX11WindowManager() {
  auto* app = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  if (!app || !app->connection()) return nullptr;
  return std::make_unique<X11WindowManager>(app->connection());
}

}  // namespace platform::detail
