#pragma once
// A private X server (Xvfb) for the window tests, started on a free display number and
// stopped with the object, and the few X requests the tests make of the program's window:
// find it, read its pixels, resize it, move the pointer into it, close it.

#include <X11/Xlib.h>
#include <sys/types.h>

#include <string>

#include "support/png_read.h"

namespace mdx::test {

class XSession {
 public:
  // Starts Xvfb with a 2048 x 1536 screen; ok() says whether it runs.
  XSession();
  ~XSession();
  XSession(const XSession&) = delete;
  XSession& operator=(const XSession&) = delete;

  bool ok() const { return display_ != nullptr; }
  // ":N", for the DISPLAY of the program under test.
  const std::string& name() const { return name_; }

  // The top-level window whose name is the title (0 while there is none), waiting up to
  // the time given.
  Window findWindow(const std::string& title, int timeoutMs);
  // The window's size and its pixels.
  void size(Window w, int& width, int& height);
  Image capture(Window w);
  // The pixels of a rectangle of the window.
  Image capture(Window w, int x, int y, int width, int height);
  // A key press and release as the X server would send them (a keysym such as XK_Return,
  // or a character's: 'N', 'f', '3').
  void sendKey(Window w, unsigned long keysym, bool shift = false);
  void resize(Window w, int width, int height);
  // Moves the pointer to a point of the window.
  void warpPointer(Window w, int x, int y);
  // Asks the window to close as a window manager does (WM_DELETE_WINDOW).
  void close(Window w);

 private:
  std::string name_;
  pid_t server_ = -1;
  Display* display_ = nullptr;
};

}  // namespace mdx::test
