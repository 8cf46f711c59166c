#pragma once
// The terminal backend: shows the emulated PC in a terminal through ncurses (wide
// characters, code page 437 as Unicode), reads keys and xterm mouse reports and maps them
// to the PC's codes, and restores the terminal on every way out.

#include <memory>
#include <stdexcept>

#include "ui/pc/backend.h"

namespace mdx {

struct TerminalOptions {
  bool mouse = true;  // false: no mouse reporting (--no-mouse)
};

// Thrown when the terminal cannot be taken over (no terminal, unknown TERM).
class TerminalError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Takes over the terminal (raw mode, alternate screen, mouse reporting when asked). The
// terminal is given back when the backend is destroyed, and by the signal and crash
// handlers it installs. Throws TerminalError when standard input or output is no terminal.
std::unique_ptr<Backend> MakeTerminalBackend(const TerminalOptions& options);

}  // namespace mdx
