#pragma once
// Giving the terminal back on every way out. Signal handlers can reach nothing but static
// state, so this keeps the one terminal's original settings and the bytes that undo the
// full-screen mode in file-level storage, and a pipe that turns a window resize into
// something poll() sees.

#include <termios.h>

#include <string>

namespace mdx {

namespace terminal_signals {

// Installs the handlers: SIGTERM, SIGINT, SIGQUIT and the crash signals restore the
// terminal and then die of the signal as before; SIGHUP (unless it was ignored) is noted
// for TakeHangUp and wakes the resize pipe; SIGWINCH is noted on the resize pipe;
// SIGTSTP (unless it was ignored) and SIGCONT are noted for TakeStopRequest and
// TakeContinued and wake the resize pipe too. Call before the terminal is changed.
void Install();

// From now on a signal or exit() restores `original` on `fd` after writing `reset`.
void Arm(int fd, const termios& original, std::string reset);
// The terminal was given back in the normal way; signals no longer touch it.
void Disarm();

// The read end of the resize pipe (readable after a resize), and whether a resize came
// since the last call (which empties the pipe).
int ResizeFd();
bool TakeResize();

// Whether a stop was asked for (SIGTSTP) / the process was continued (SIGCONT) since the
// last call.
bool TakeStopRequest();
bool TakeContinued();
// Whether the terminal hung up (SIGHUP) since the last call.
bool TakeHangUp();
// Stops the process as SIGTSTP would have; returns once it is continued.
void StopProcess();

// Restores the handlers that were there before Install (for a child before exec, and for
// the time the user's shell runs, when SIGINT and SIGQUIT are ignored).
void UninstallForChild();
void IgnoreInteractive(bool ignore);

}  // namespace terminal_signals

}  // namespace mdx
