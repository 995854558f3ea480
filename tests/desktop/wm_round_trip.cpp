// Waits until the window manager has handled every event that reached it
// before this program asked it something: a session's next key strokes then
// come after whatever the window manager still held back, such as a click it
// holds until it has decided on focus and raising.
// It asks for the frame of an unmapped window of its own
// (_NET_REQUEST_FRAME_EXTENTS), which a window manager answers in turn by
// setting _NET_FRAME_EXTENTS on it. Given a program's window, it first pings
// that program (_NET_WM_PING), which answers once it has handled what came
// before: what the program asked of the window manager meanwhile (a place
// mended once its frame was known) is then among what the window manager has
// handled. A window destroyed meanwhile (its program closed it, or ended)
// counts as answered.
// Usage: wm_round_trip [WINDOW]; exit 0 once answered, 1 if not within
// ROUND_TRIP_WAIT seconds (30 unless set), 2 without a display.
#include <poll.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
      connection, xcb_intern_atom(connection, false, std::strlen(name), name), nullptr);
  const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
  std::free(reply);
  return atom;
}

using Clock = std::chrono::steady_clock;

xcb_client_message_event_t Message(xcb_window_t window, xcb_atom_t type) {
  xcb_client_message_event_t message;
  std::memset(&message, 0, sizeof message);
  message.response_type = XCB_CLIENT_MESSAGE;
  message.format = 32;
  message.window = window;
  message.type = type;
  return message;
}

void Send(xcb_connection_t* connection, xcb_window_t to, uint32_t mask,
          const xcb_client_message_event_t& message) {
  xcb_send_event(connection, false, to, mask, reinterpret_cast<const char*>(&message));
  xcb_flush(connection);
}

// Waits for the first event the test takes; false when the time is out or
// the display gone.
template <class Test>
bool AwaitEvent(xcb_connection_t* connection, Clock::time_point deadline, Test taken) {
  for (;;) {
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
      const bool done = taken(*event);
      std::free(event);
      if (done) return true;
    }
    if (xcb_connection_has_error(connection)) return false;
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    if (left.count() <= 0) return false;
    pollfd fd{xcb_get_file_descriptor(connection), POLLIN, 0};
    poll(&fd, 1, static_cast<int>(left.count()));
  }
}

int Type(const xcb_generic_event_t& event) { return event.response_type & 0x7f; }

// Takes the window's destruction notice: a window gone, or going while its
// program is asked, has nothing left to handle. False when it is gone already.
bool Watch(xcb_connection_t* connection, xcb_window_t window) {
  const uint32_t structure = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
  xcb_generic_error_t* error = xcb_request_check(
      connection,
      xcb_change_window_attributes_checked(connection, window, XCB_CW_EVENT_MASK, &structure));
  std::free(error);
  return !error;
}

int RoundTrip(xcb_connection_t* connection, xcb_window_t client, int seconds) {
  const auto deadline = Clock::now() + std::chrono::seconds(seconds);
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
  const xcb_window_t root = screen->root;
  constexpr uint32_t kToWindowManager =
      XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;

  if (client && Watch(connection, client)) {
    // The answer goes to the root window, for those who take its structure
    // notices (Qt's choice) or those of its children.
    const uint32_t notices = XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &notices);
    const xcb_atom_t protocols = Atom(connection, "WM_PROTOCOLS");
    const xcb_atom_t ping = Atom(connection, "_NET_WM_PING");
    constexpr uint32_t kMark = 0x5e771e;  // tells this ping's answer from the window manager's
    xcb_client_message_event_t message = Message(client, protocols);
    message.data.data32[0] = ping;
    message.data.data32[1] = kMark;
    message.data.data32[2] = client;
    Send(connection, client, XCB_EVENT_MASK_NO_EVENT, message);
    const bool answered = AwaitEvent(connection, deadline, [&](const xcb_generic_event_t& event) {
      if (Type(event) == XCB_DESTROY_NOTIFY) {
        return reinterpret_cast<const xcb_destroy_notify_event_t&>(event).window == client;
      }
      if (Type(event) != XCB_CLIENT_MESSAGE) return false;
      const auto& answer = reinterpret_cast<const xcb_client_message_event_t&>(event);
      return answer.type == protocols && answer.data.data32[0] == ping &&
             answer.data.data32[1] == kMark && answer.data.data32[2] == client;
    });
    if (!answered) {
      std::fprintf(stderr, "wm_round_trip: window 0x%x did not answer in %d s\n", client, seconds);
      return 1;
    }
  }

  const xcb_atom_t extents = Atom(connection, "_NET_FRAME_EXTENTS");
  const xcb_window_t own = xcb_generate_id(connection);
  const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
  xcb_create_window(connection, XCB_COPY_FROM_PARENT, own, root, 0, 0, 1, 1, 0,
                    XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, XCB_CW_EVENT_MASK,
                    &events);
  Send(connection, root, kToWindowManager,
       Message(own, Atom(connection, "_NET_REQUEST_FRAME_EXTENTS")));
  const bool answered = AwaitEvent(connection, deadline, [&](const xcb_generic_event_t& event) {
    const auto& notify = reinterpret_cast<const xcb_property_notify_event_t&>(event);
    return Type(event) == XCB_PROPERTY_NOTIFY && notify.window == own && notify.atom == extents;
  });
  if (!answered) {
    std::fprintf(stderr, "wm_round_trip: the window manager did not answer in %d s\n", seconds);
    return 1;
  }
  return 0;
}
}  // namespace

int main(int argc, char** argv) {
  const char* wait = std::getenv("ROUND_TRIP_WAIT");
  const int seconds = wait ? std::atoi(wait) : 30;
  const xcb_window_t client = argc > 1 ? std::strtoul(argv[1], nullptr, 0) : 0;
  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  int status = 2;
  if (xcb_connection_has_error(connection)) {
    std::fprintf(stderr, "wm_round_trip: no display\n");
  } else {
    status = RoundTrip(connection, client, seconds);
  }
  xcb_disconnect(connection);
  return status;
}
