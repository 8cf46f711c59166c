/*
 * Forks a private Xvfb, reads the display number it chose from a pipe, and keeps one Xlib
 * connection to it for the session's requests. Those requests need that connection, so callers
 * check ok() first. Tests take a window id from findWindow and pass it to the calls that read,
 * resize, point at or close that window. The destructor drops the connection, then stops and reaps
 * the server.
 */
#include "window/x_session.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

namespace mdx::test {

namespace {

// An X error (a window that went away, say) fails the comparison, not the test program.
int IgnoreError(Display*, XErrorEvent*) { return 0; }

void Sleep(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

// Empty when the window has no name or is gone; Xlib allocates the name, so it is copied before
// XFree.
std::string NameOf(Display* d, Window w) {
  char* name = nullptr;
  std::string out;
  if (XFetchName(d, w, &name) && name != nullptr) out = name;
  if (name != nullptr) XFree(name);
  return out;
}

}  // namespace

XSession::XSession() {
  // The server picks a display number nobody holds and tells it on a pipe, so tests that
  // start their servers at the same moment never share one.
  int fds[2];
  if (::pipe(fds) != 0) return;
  server_ = ::fork();
  if (server_ == 0) {
    ::close(fds[0]);
    // A descriptor from pipe() stays open across execlp, so its number still holds in Xvfb.
    const std::string fd = std::to_string(fds[1]);
    execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "2048x1536x24", "-nolisten",
           "tcp", "-noreset", static_cast<char*>(nullptr));
    _exit(127);
  }
  ::close(fds[1]);
  // The number ends at a newline. If Xvfb cannot be executed, the child's exit closes the last
  // write end, so the read meets end of file and number stays empty.
  std::string number;
  char c = 0;
  while (::read(fds[0], &c, 1) == 1 && c != '\n') number += c;
  ::close(fds[0]);
  if (server_ < 0 || number.empty()) {
    if (server_ > 0) {
      kill(server_, SIGTERM);
      waitpid(server_, nullptr, 0);
    }
    // The child is already reaped; -1 keeps the destructor from signalling its old pid.
    server_ = -1;
    return;
  }
  name_ = ":" + number;
  // At most 200 tries, 50 ms apart. If none connects, ok() is false but server_ stays set for the
  // destructor to stop.
  for (int waited = 0; waited < 10000 && display_ == nullptr; waited += 50) {
    display_ = XOpenDisplay(name_.c_str());
    if (display_ == nullptr) Sleep(50);
  }
  // The handler holds for the whole process; Xlib's default one would exit on such an error.
  if (display_ != nullptr) XSetErrorHandler(IgnoreError);
}

XSession::~XSession() {
  // Before the server is stopped, since Xlib ends the process when it finds the connection broken.
  if (display_ != nullptr) XCloseDisplay(display_);
  if (server_ > 0) {
    kill(server_, SIGTERM);
    waitpid(server_, nullptr, 0);
  }
}

Window XSession::findWindow(const std::string& title, int timeoutMs) {
  for (int waited = 0; waited <= timeoutMs; waited += 50) {
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    Window found = 0;
    // Looks at the root's direct children only, not at windows nested in them. A timeout of 0
    // still makes one pass.
    if (XQueryTree(display_, DefaultRootWindow(display_), &root, &parent, &children, &count)) {
      for (unsigned int i = 0; i < count && found == 0; ++i) {
        // The program's window once it is shown at its size (not a window of the
        // library's own, nor one still being set up).
        XWindowAttributes a{};
        if (XGetWindowAttributes(display_, children[i], &a) && a.map_state == IsViewable &&
            a.width >= 640 && a.height >= 350 && NameOf(display_, children[i]) == title) {
          found = children[i];
        }
      }
      if (children != nullptr) XFree(children);
    }
    if (found != 0) return found;
    Sleep(50);
  }
  return 0;
}

void XSession::size(Window w, int& width, int& height) {
  // Zeroed, so a window that is gone gives 0 x 0.
  XWindowAttributes a{};
  XGetWindowAttributes(display_, w, &a);
  width = a.width;
  height = a.height;
}

Image XSession::capture(Window w) {
  int width = 0, height = 0;
  size(w, width, height);
  return capture(w, 0, 0, width, height);
}

void XSession::sendKey(Window w, unsigned long keysym, bool shift) {
  XKeyEvent e{};
  e.display = display_;
  e.window = w;
  e.root = DefaultRootWindow(display_);
  e.subwindow = None;
  e.time = CurrentTime;
  e.same_screen = True;
  e.state = shift ? ShiftMask : 0;
  // A keycode names a key, not a character: 'N' and 'n' share one, so a capital needs shift set
  // too.
  e.keycode = XKeysymToKeycode(display_, keysym);
  for (const int type : {KeyPress, KeyRelease}) {
    e.type = type;
    XSendEvent(display_, w, True, type == KeyPress ? KeyPressMask : KeyReleaseMask,
               reinterpret_cast<XEvent*>(&e));
  }
  XFlush(display_);
}

Image XSession::capture(Window w, int left, int top, int width, int height) {
  Image image;
  image.width = width;
  image.height = height;
  XImage* x = XGetImage(display_, w, left, top, static_cast<unsigned>(image.width),
                        static_cast<unsigned>(image.height), AllPlanes, ZPixmap);
  if (x == nullptr) {
    image.width = image.height = 0;
    image.error = "XGetImage failed";
    return image;
  }
  image.pixels.reserve(static_cast<size_t>(image.width * image.height));
  for (int y = 0; y < image.height; ++y) {
    for (int xx = 0; xx < image.width; ++xx) {
      const unsigned long p = XGetPixel(x, xx, y);
      // The shifts fit a 24-bit layout with red on top: 0x123456 gives 0x12, 0x34, 0x56.
      image.pixels.push_back({static_cast<uint8_t>((p & x->red_mask) >> 16),
                              static_cast<uint8_t>((p & x->green_mask) >> 8),
                              static_cast<uint8_t>(p & x->blue_mask)});
    }
  }
  XDestroyImage(x);
  return image;
}

void XSession::resize(Window w, int width, int height) {
  // To the screen's corner, so that the larger sizes stay on the screen (XGetImage reads
  // only what is on it).
  XMoveResizeWindow(display_, w, 0, 0, static_cast<unsigned>(width), static_cast<unsigned>(height));
  // Returns once the server has handled the request, not once the program has redrawn, so callers
  // poll the picture.
  XSync(display_, False);
}

void XSession::warpPointer(Window w, int x, int y) {
  XWarpPointer(display_, None, w, 0, 0, 0, 0, x, y);
  XSync(display_, False);
}

void XSession::close(Window w) {
  XEvent e{};
  e.xclient.type = ClientMessage;
  e.xclient.window = w;
  e.xclient.message_type = XInternAtom(display_, "WM_PROTOCOLS", False);
  e.xclient.format = 32;
  e.xclient.data.l[0] = static_cast<long>(XInternAtom(display_, "WM_DELETE_WINDOW", False));
  e.xclient.data.l[1] = CurrentTime;
  // With no event mask the message goes to the client that created the window, which decides
  // itself how to end.
  XSendEvent(display_, w, False, NoEventMask, &e);
  XSync(display_, False);
}

}  // namespace mdx::test
