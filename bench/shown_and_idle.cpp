#include "bench/shown_and_idle.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace bench {

namespace {

constexpr double kPatienceSeconds = 60;

double Now() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// Replies and events from xcb are the caller's to free.
template <class T>
std::unique_ptr<T, decltype(&std::free)> Owned(T* p) {
  return {p, &std::free};
}

pid_t Spawn(const std::vector<std::string>& argv, const std::string& folder) {
  const pid_t pid = ::fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  if (pid == 0) {
    if (::chdir(folder.c_str()) != 0) ::_exit(126);
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    ::execv(args[0], args.data());
    ::_exit(127);
  }
  return pid;
}

}  // namespace

DisplayWatch::DisplayWatch() {
  connection_ = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(connection_)) {
    xcb_disconnect(connection_);
    throw std::runtime_error("cannot open the X display (is DISPLAY set?)");
  }
  root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
  const uint32_t mask =
      XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT;
  auto refused = Owned(xcb_request_check(
      connection_, xcb_change_window_attributes_checked(connection_, root_,
                                                        XCB_CW_EVENT_MASK, &mask)));
  if (refused) {
    xcb_disconnect(connection_);
    throw std::runtime_error("the display has a window manager already");
  }
  protocols_ = Atom("WM_PROTOCOLS");
  ping_ = Atom("_NET_WM_PING");
}

DisplayWatch::~DisplayWatch() { xcb_disconnect(connection_); }

xcb_atom_t DisplayWatch::Atom(const char* name) {
  auto reply = Owned(xcb_intern_atom_reply(
      connection_,
      xcb_intern_atom(connection_, 0, static_cast<uint16_t>(std::strlen(name)), name),
      nullptr));
  if (!reply) throw std::runtime_error("cannot intern an atom");
  return reply->atom;
}

xcb_generic_event_t* DisplayWatch::NextEvent(double deadline) {
  for (;;) {
    if (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
      ManageWindows(event);
      return event;
    }
    if (xcb_connection_has_error(connection_)) throw std::runtime_error("the X display went away");
    const double left = deadline - Now();
    if (left <= 0) throw std::runtime_error("the program's window did not answer in time");
    pollfd fd{xcb_get_file_descriptor(connection_), POLLIN, 0};
    ::poll(&fd, 1, static_cast<int>(left * 1000) + 1);
  }
}

// The least a window manager does: map and place windows as they ask.
void DisplayWatch::ManageWindows(const xcb_generic_event_t* event) {
  switch (event->response_type & 0x7F) {
    case XCB_MAP_REQUEST:
      xcb_map_window(connection_, reinterpret_cast<const xcb_map_request_event_t*>(event)->window);
      xcb_flush(connection_);
      break;
    case XCB_CONFIGURE_REQUEST: {
      const auto* request = reinterpret_cast<const xcb_configure_request_event_t*>(event);
      const uint32_t all[] = {static_cast<uint32_t>(request->x), static_cast<uint32_t>(request->y),
                              request->width, request->height, request->border_width,
                              request->sibling, request->stack_mode};
      // The values travel in mask order, only those the mask names.
      uint32_t values[7];
      int count = 0;
      for (int bit = 0; bit < 7; ++bit) {
        if (request->value_mask & (1u << bit)) values[count++] = all[bit];
      }
      xcb_configure_window(connection_, request->window, request->value_mask, values);
      xcb_flush(connection_);
      break;
    }
  }
}

// A program may map a window of its own first (a helper, a splash); the
// user's window is the one that takes part in the window manager's pings.
bool DisplayWatch::AnswersPing(xcb_window_t window) {
  auto reply = Owned(xcb_get_property_reply(
      connection_, xcb_get_property(connection_, 0, window, protocols_, XCB_ATOM_ATOM, 0, 32),
      nullptr));
  if (!reply || reply->format != 32) return false;
  const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
  const int count = xcb_get_property_value_length(reply.get()) / 4;
  return std::find(atoms, atoms + count, ping_) != atoms + count;
}

void DisplayWatch::AwaitIdle(xcb_window_t window) {
  xcb_client_message_event_t ping{};
  ping.response_type = XCB_CLIENT_MESSAGE;
  ping.format = 32;
  ping.window = window;
  ping.type = protocols_;
  ping.data.data32[0] = ping_;
  ping.data.data32[1] = XCB_CURRENT_TIME;
  ping.data.data32[2] = window;
  xcb_send_event(connection_, 0, window, XCB_EVENT_MASK_NO_EVENT,
                 reinterpret_cast<const char*>(&ping));
  xcb_flush(connection_);
  const double deadline = Now() + kPatienceSeconds;
  for (;;) {
    auto event = Owned(NextEvent(deadline));
    if ((event->response_type & 0x7F) != XCB_CLIENT_MESSAGE) continue;
    const auto* answer = reinterpret_cast<const xcb_client_message_event_t*>(event.get());
    if (answer->type == protocols_ && answer->data.data32[0] == ping_ &&
        answer->data.data32[2] == window) {
      return;
    }
  }
}

xcb_window_t DisplayWatch::AwaitShownAndIdle() {
  const double deadline = Now() + kPatienceSeconds;
  xcb_window_t window = 0;
  while (window == 0) {
    auto event = Owned(NextEvent(deadline));
    if ((event->response_type & 0x7F) != XCB_MAP_NOTIFY) continue;
    const auto* map = reinterpret_cast<const xcb_map_notify_event_t*>(event.get());
    if (!map->override_redirect && AnswersPing(map->window)) window = map->window;
  }
  // The first answer may come before all that the first showing queued has
  // run; the second comes after it.
  AwaitIdle(window);
  AwaitIdle(window);
  return window;
}

StartedProgram DisplayWatch::Start(const std::vector<std::string>& argv,
                                   const std::string& folder) {
  StartedProgram started;
  const double start = Now();
  started.pid = Spawn(argv, folder);
  started.window = AwaitShownAndIdle();
  started.seconds_to_idle = Now() - start;
  return started;
}

void DisplayWatch::Stop(pid_t pid) {
  ::kill(pid, SIGTERM);
  int status = 0;
  ::waitpid(pid, &status, 0);
}

}  // namespace bench
