# The window managers that the desktop tier and the end-to-end sessions run
# under, each a name that tests/e2e/with_display.sh knows: openbox, and
# Xfce's xfwm4, whose frames, placement and focus rules differ from it.
set(desktop_window_managers openbox xfwm4)
