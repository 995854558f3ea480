#pragma once
// Starts a program on an X display and waits until its window is shown and
// its event loop answers: the moment a user can work with it. The answer is
// the window's reply to a _NET_WM_PING, which Qt gives from its event loop
// once it has handled what was queued before. A window's reply goes to the
// window manager alone, so the watch is the display's window manager: run
// it on a display of its own (a bare Xvfb).

#include <sys/types.h>
#include <xcb/xcb.h>

#include <string>
#include <vector>

namespace bench {

struct StartedProgram {
  pid_t pid = -1;
  xcb_window_t window = 0;
  double seconds_to_idle = 0;  // from just before the process was created
};

class DisplayWatch {
 public:
  // Connects to $DISPLAY; throws when there is none or it has a window
  // manager already.
  DisplayWatch();
  ~DisplayWatch();
  DisplayWatch(const DisplayWatch&) = delete;
  DisplayWatch& operator=(const DisplayWatch&) = delete;

  // Runs argv (argv[0] an absolute path) in folder and returns once its
  // first top-level window is mapped and has answered.
  StartedProgram Start(const std::vector<std::string>& argv, const std::string& folder);
  // Waits for the next top-level window to be mapped and to answer, and
  // returns it: a window the running program opens.
  xcb_window_t AwaitShownAndIdle();
  // Returns once the window has answered a ping sent now.
  void AwaitIdle(xcb_window_t window);
  // Ends the program and reaps it.
  static void Stop(pid_t pid);

 private:
  xcb_generic_event_t* NextEvent(double deadline);
  void ManageWindows(const xcb_generic_event_t* event);
  xcb_atom_t Atom(const char* name);
  bool AnswersPing(xcb_window_t window);

  xcb_connection_t* connection_;
  xcb_window_t root_;
  xcb_atom_t protocols_, ping_;
};

}  // namespace bench
