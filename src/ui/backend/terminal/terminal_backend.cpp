#include "ui/backend/terminal/terminal_backend.h"

#include <langinfo.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ui/backend/terminal/key_decoder.h"
#include "ui/backend/terminal/screen_painter.h"
#include "ui/backend/terminal/terminal_colours.h"
#include "ui/backend/terminal/terminal_signals.h"
#include "ui/backend/terminal/terminfo_query.h"
#include "ui/backend/terminal/too_small_notice.h"
#include "ui/pc/cell_geometry.h"
#include "ui/pc/cp437.h"
#include "ui/pc/error.h"
#include "ui/pc/pc.h"

// After the program's headers: curses defines macros with ordinary names.
#define NCURSES_NOMACROS
#include <curses.h>

namespace mdx {

namespace {

using Clock = std::chrono::steady_clock;

// How long the rest of an escape sequence may take before a lone Escape counts as the key.
constexpr auto kEscapeWait = std::chrono::milliseconds(100);
// The longest poll() sleeps before it looks again; waking a few times a second costs nothing.
constexpr int kIdlePollMs = 500;

constexpr const char* kMouseOn = "\033[?1002h\033[?1006h";
constexpr const char* kMouseOff = "\033[?1006l\033[?1002l";

enum class ColourDepth { None, Ansi8, Ansi16, Palette256, Direct };

void WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    bytes.remove_prefix(static_cast<size_t>(n));
  }
}

// The bytes that undo the full-screen mode, for the signal handlers.
std::string ResetSequence() {
  return std::string(kMouseOff) + TerminalCapability("sgr0") + TerminalCapability("cnorm") +
         TerminalCapability("rmcup");
}

// The colours and attribute a cell shows with, in the terminal's own terms.
using CellLook = PaintLook;

// A capability as a function of one number, or none when the terminal lacks it.
std::function<std::string(int)> OneNumber(const char* name) {
  if (TerminalCapability(name).empty()) return nullptr;
  return [name](int n) { return FilledCapability(name, n); };
}

// A step of the cursor by a count of cells: the one-cell capability for one (a backspace
// on most terminals), else the counted one.
std::function<std::string(int)> Steps(const char* one, const char* counted) {
  const std::string single = TerminalCapability(one);
  std::function<std::string(int)> many = OneNumber(counted);
  if (single.empty()) return many;
  return [single, many](int n) {
    if (n == 1 || !many) return n == 1 ? single : std::string();
    return many(n);
  };
}

class TerminalBackend final : public Backend {
 public:
  explicit TerminalBackend(const TerminalOptions& options);
  ~TerminalBackend() override;

  void present(const Pc& pc) override;
  bool deliverInput(Pc& pc, bool wait) override;
  bool liveInput() const override { return true; }
  void waitFor(Pc& pc, int milliseconds) override;
  void beep() override;
  void delaySeconds(int seconds) override;
  void runShell() override;

 private:
  // The model as last presented, so that a resize can redraw without the PC at hand.
  struct Model {
    std::array<Cell, TextScreen::kRows * TextScreen::kCols> cells{};
    std::array<int, 16> palette{};
    bool cursorVisible = false;
    int cursorRow = 1, cursorCol = 1;
  };

  bool tooSmall() const { return LINES < TextScreen::kRows || COLS < TextScreen::kCols; }
  void draw();
  void drawTooSmall();
  void handleSignals();
  void suspend();
  void takeBack();
  CellLook look(const Cell& cell) const;
  PaintStrings paintStrings() const;
  void readInput(std::vector<InputEvent>& events);
  bool deliver(Pc& pc, const std::vector<InputEvent>& events);
  void enterMode();
  void leaveMode();

  SCREEN* screen_ = nullptr;
  termios original_{};  // the terminal's settings before we took it over
  bool mouse_;
  ColourDepth depth_ = ColourDepth::None;
  KeyDecoder decoder_;
  Clock::time_point lastByte_{};
  bool hungUp_ = false;

  Model model_;
  bool havePc_ = false;
  uint64_t version_ = ~uint64_t{0};
  // What the terminal shows; valid_ false forces a full redraw.
  std::optional<ScreenPainter> painter_;
  bool valid_ = false;
};

TerminalBackend::TerminalBackend(const TerminalOptions& options) : mouse_(options.mouse) {
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
    throw TerminalError("standard input and output must be a terminal (or use --headless)");
  }
  tcgetattr(STDIN_FILENO, &original_);

  // Box drawing and the PC's other glyphs need a UTF-8 locale for the wide-character calls.
  std::setlocale(LC_CTYPE, "");
  if (std::strcmp(nl_langinfo(CODESET), "UTF-8") != 0) std::setlocale(LC_CTYPE, "C.UTF-8");

  // Our handlers go in first, so ncurses leaves the signals to us.
  terminal_signals::Install();

  const char* termVariable = std::getenv("TERM");
  const std::string term = termVariable ? termVariable : "";
  const char* colorterm = std::getenv("COLORTERM");
  // newterm complains on stderr about a missing description: every description is asked
  // for quietly first.
  std::string name = DirectColourTerminal(term, colorterm ? colorterm : "");
  if (name.empty() || !TerminalDescriptionExists(name)) name = term;
  if (name.empty() || !TerminalDescriptionExists(name)) {
    throw TerminalError("cannot use the terminal type \"" + term + "\"");
  }
  // A terminal that cannot place the cursor (TERM=dumb) would pour the screen out as one
  // long line.
  if (!TerminalCanPlaceCursor(name)) {
    throw TerminalError("the terminal type \"" + term +
                        "\" cannot place the cursor; a full-screen terminal is needed");
  }
  screen_ = newterm(name.c_str(), stdout, stdin);
  if (screen_ == nullptr) throw TerminalError("cannot use the terminal type \"" + term + "\"");
  set_term(screen_);

  terminal_signals::Arm(STDOUT_FILENO, original_, ResetSequence());
  if (has_colors() && start_color() == OK) {
    if (COLORS >= 0x1000000) {
      depth_ = ColourDepth::Direct;
    } else if (COLORS >= 256) {
      depth_ = ColourDepth::Palette256;
    } else if (COLORS >= 16) {
      depth_ = ColourDepth::Ansi16;
    } else if (COLORS >= 8) {
      depth_ = ColourDepth::Ansi8;
    }
  }
  painter_.emplace(paintStrings());
  enterMode();
}

TerminalBackend::~TerminalBackend() {
  leaveMode();
  terminal_signals::Disarm();
  delscreen(screen_);
}

void TerminalBackend::enterMode() {
  raw();  // Ctrl+C, Ctrl+S, Ctrl+Q and Ctrl+Z arrive as keys
  noecho();
  nonl();
  meta(stdscr, TRUE);
  keypad(stdscr, FALSE);  // the key decoder reads the escape sequences itself
  intrflush(stdscr, FALSE);
  leaveok(stdscr, FALSE);
  curs_set(0);
  refresh();
  if (mouse_) WriteAll(STDOUT_FILENO, kMouseOn);
  valid_ = false;
}

void TerminalBackend::leaveMode() {
  // Curses believes the attributes are reset; they are made so before it takes over.
  if (painter_) WriteAll(STDOUT_FILENO, painter_->release());
  if (mouse_) WriteAll(STDOUT_FILENO, kMouseOff);
  curs_set(1);
  endwin();
}

CellLook TerminalBackend::look(const Cell& cell) const {
  const int fgEga = model_.palette[cell.fg & 15];
  const int bgEga = model_.palette[cell.bg & 7];
  CellLook result;
  if (cell.fg & 16) result.attrs |= PaintLook::kBlink;
  switch (depth_) {
    case ColourDepth::Direct: {
      const auto value = [](int ega) {
        const Rgb rgb = EgaRgb(ega);
        const int packed = (rgb.r << 16) | (rgb.g << 8) | rgb.b;
        // Direct-colour descriptions send values 0-7 as the theme's ANSI colours; black
        // goes out as green 1 of 255 instead, which no eye tells from black.
        return packed < 8 ? 0x000100 : packed;
      };
      result.fg = value(fgEga);
      result.bg = value(bgEga);
      break;
    }
    case ColourDepth::Palette256:
      result.fg = Nearest256(fgEga);
      result.bg = Nearest256(bgEga);
      break;
    case ColourDepth::Ansi16:
      result.fg = NearestAnsi16(fgEga);
      result.bg = NearestAnsi16(bgEga);
      break;
    case ColourDepth::Ansi8:
      result.fg = NearestAnsi16(fgEga);
      result.bg = NearestAnsi16(bgEga) & 7;
      if (result.fg >= 8) {
        result.fg -= 8;
        result.attrs |= PaintLook::kBold;
      }
      break;
    case ColourDepth::None: {
      // Without colours only light on dark or dark on light can be told apart.
      const auto light = [](int ega) {
        const Rgb rgb = EgaRgb(ega);
        return rgb.r * 3 + rgb.g * 6 + rgb.b;
      };
      if (light(bgEga) > light(fgEga)) result.attrs |= PaintLook::kReverse;
      break;
    }
  }
  return result;
}

PaintStrings TerminalBackend::paintStrings() const {
  PaintStrings strings;
  strings.moveTo = [](int row, int col) { return FilledCapability("cup", row, col); };
  strings.column = OneNumber("hpa");
  strings.forward = Steps("cuf1", "cuf");
  strings.backward = Steps("cub1", "cub");
  if (depth_ != ColourDepth::None) {
    strings.foreground = OneNumber("setaf");
    strings.background = OneNumber("setab");
  }
  strings.reset = TerminalCapability("sgr0");
  strings.clear = TerminalCapability("clear");
  strings.bold = TerminalCapability("bold");
  strings.blink = TerminalCapability("blink");
  strings.reverse = TerminalCapability("rev");
  strings.hideCursor = TerminalCapability("civis");
  strings.showCursor = TerminalCapability("cnorm");
  strings.lastCellScrolls = TerminalFlag("am") && !TerminalFlag("xenl");
  strings.terminalRows = LINES;
  strings.terminalCols = COLS;
  return strings;
}

void TerminalBackend::drawTooSmall() {
  // The notice is drawn by curses, which knows nothing of what the painter sent: the
  // attributes are reset first and the whole screen is cleared.
  WriteAll(STDOUT_FILENO, painter_->release() + TerminalCapability("civis"));
  clearok(curscr, TRUE);
  erase();
  attrset(A_NORMAL);
  const std::vector<std::string> lines = TooSmallNotice(COLS, LINES);
  for (size_t i = 0; i < lines.size() && static_cast<int>(i) < LINES; ++i) {
    mvaddnstr(static_cast<int>(i), 0, lines[i].c_str(), COLS);
  }
  curs_set(0);
  refresh();
  valid_ = false;
}

void TerminalBackend::draw() {
  if (!havePc_) return;
  if (tooSmall()) {
    drawTooSmall();
    return;
  }
  if (!valid_) painter_->setTerminalSize(LINES, COLS);
  ScreenPainter::Cells cells;
  for (size_t i = 0; i < cells.size(); ++i) {
    const Cell& cell = model_.cells[i];
    cells[i] = PaintCell{Cp437ToUnicode(cell.ch), look(cell)};
  }
  const std::string bytes =
      painter_->frame(cells, model_.cursorVisible, model_.cursorRow - 1, model_.cursorCol - 1);
  valid_ = true;
  std::fflush(stdout);  // whatever curses still holds goes first
  WriteAll(STDOUT_FILENO, bytes);
}

void TerminalBackend::present(const Pc& pc) {
  handleSignals();
  const TextScreen& screen = pc.screen();
  std::array<int, 16> palette{};
  for (int a = 0; a < 16; ++a) palette[static_cast<size_t>(a)] = pc.paletteEntry(a);
  const bool cursorSame = model_.cursorVisible == screen.cursorVisible() &&
                          model_.cursorRow == screen.row() && model_.cursorCol == screen.col();
  if (havePc_ && valid_ && screen.version() == version_ && palette == model_.palette &&
      cursorSame) {
    return;  // nothing changed since the last frame
  }
  model_.cells = screen.cells();
  model_.palette = palette;
  model_.cursorVisible = screen.cursorVisible();
  model_.cursorRow = screen.row();
  model_.cursorCol = screen.col();
  version_ = screen.version();
  havePc_ = true;
  draw();
}

// A stop, a continue and a resize that came since the last look are carried out here.
void TerminalBackend::handleSignals() {
  if (terminal_signals::TakeHangUp()) hungUp_ = true;
  if (terminal_signals::TakeStopRequest()) suspend();
  if (terminal_signals::TakeContinued()) {
    // Continued after a stop that was not ours (SIGSTOP): the terminal may have been used
    // meanwhile, so it is taken back as after a stop of our own.
    takeBack();
    return;
  }
  if (!terminal_signals::TakeResize()) return;
  winsize size{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0) {
    resize_term(size.ws_row, size.ws_col);
  }
  clearok(curscr, TRUE);
  valid_ = false;
  draw();
}

void TerminalBackend::readInput(std::vector<InputEvent>& events) {
  std::array<char, 4096> buffer;
  while (true) {
    pollfd fd{STDIN_FILENO, POLLIN, 0};
    if (poll(&fd, 1, 0) <= 0) break;
    if ((fd.revents & POLLIN) == 0) {
      if (fd.revents & (POLLHUP | POLLERR | POLLNVAL)) hungUp_ = true;
      break;
    }
    const ssize_t n = read(STDIN_FILENO, buffer.data(), buffer.size());
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    if (n <= 0) {
      hungUp_ = true;  // the terminal went away
      break;
    }
    lastByte_ = Clock::now();
    auto decoded = decoder_.feed(std::string_view(buffer.data(), static_cast<size_t>(n)));
    events.insert(events.end(), decoded.begin(), decoded.end());
  }
  if (decoder_.pending() && Clock::now() - lastByte_ >= kEscapeWait) {
    auto decoded = decoder_.expire();
    events.insert(events.end(), decoded.begin(), decoded.end());
  }
}

bool TerminalBackend::deliver(Pc& pc, const std::vector<InputEvent>& events) {
  bool delivered = false;
  for (const InputEvent& event : events) {
    if (const KeyEvent* key = std::get_if<KeyEvent>(&event)) {
      pc.keyboard().push(*key);
      delivered = true;
      continue;
    }
    const MouseReport& report = std::get<MouseReport>(event);
    Mouse& mouse = pc.mouse();
    if (!mouse_ || !mouse.present()) continue;
    const bool inside = report.row <= TextScreen::kRows && report.col <= TextScreen::kCols;
    if (report.action == MouseReport::Action::Press && !inside) continue;
    const DriverPoint point = CellCentre(pc.videoMode(), std::min(report.row, TextScreen::kRows),
                                         std::min(report.col, TextScreen::kCols));
    mouse.moveTo(point.x, point.y);
    switch (report.action) {
      case MouseReport::Action::Press:
        mouse.press(*report.button);
        break;
      case MouseReport::Action::Release:
        if (report.button) {
          mouse.release(*report.button);
        } else {
          mouse.releaseAll();
        }
        break;
      case MouseReport::Action::Move:
        break;
    }
    delivered = true;
  }
  return delivered;
}

bool TerminalBackend::deliverInput(Pc& pc, bool wait) {
  while (true) {
    std::vector<InputEvent> events;
    readInput(events);
    // While the window is too small the screen cannot be seen, so input is not taken. The
    // size that counts is the one shown while the input came, so a resize is taken after.
    const bool delivered = !tooSmall() && deliver(pc, events);
    handleSignals();
    // Nobody can answer any more: the program keeps what it can and ends.
    if (hungUp_) throw TerminalGone{};
    if (delivered || !wait) return true;

    int timeout = kIdlePollMs;
    if (decoder_.pending()) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
          lastByte_ + kEscapeWait - Clock::now());
      timeout = std::max(1, static_cast<int>(left.count()) + 1);
    }
    std::array<pollfd, 2> fds{
        {{STDIN_FILENO, POLLIN, 0}, {terminal_signals::ResizeFd(), POLLIN, 0}}};
    poll(fds.data(), fds[1].fd >= 0 ? 2 : 1, timeout);
  }
}

void TerminalBackend::waitFor(Pc& pc, int milliseconds) {
  std::array<pollfd, 2> fds{{{STDIN_FILENO, POLLIN, 0}, {terminal_signals::ResizeFd(), POLLIN, 0}}};
  poll(fds.data(), fds[1].fd >= 0 ? 2 : 1, std::max(0, milliseconds));
  deliverInput(pc, false);
}

void TerminalBackend::beep() { ::beep(); }

void TerminalBackend::delaySeconds(int seconds) {
  const auto end = Clock::now() + std::chrono::seconds(seconds);
  while (true) {
    handleSignals();
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
    if (left <= 0) return;
    pollfd fd{terminal_signals::ResizeFd(), POLLIN, 0};
    poll(&fd, fd.fd >= 0 ? 1 : 0, static_cast<int>(left));
  }
}

void TerminalBackend::runShell() {
  const char* configured = std::getenv("SHELL");
  const std::string shell = configured != nullptr && *configured != '\0' ? configured : "/bin/sh";

  leaveMode();
  terminal_signals::Disarm();
  std::fflush(stdout);
  // The shell shares the terminal: its Ctrl+C and Ctrl+Z are for it, not for us.
  terminal_signals::IgnoreInteractive(true);
  const pid_t child = fork();
  if (child == 0) {
    terminal_signals::UninstallForChild();
    const char* userShell[] = {shell.c_str(), nullptr};
    execv(shell.c_str(), const_cast<char* const*>(userShell));
    const char* fallback[] = {"/bin/sh", nullptr};
    execv("/bin/sh", const_cast<char* const*>(fallback));
    const std::string message = "cannot run " + shell + ": " + std::strerror(errno) + "\n";
    WriteAll(STDERR_FILENO, message);
    _exit(127);
  }
  if (child > 0) {
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
  }
  terminal_signals::IgnoreInteractive(false);
  takeBack();
}

void TerminalBackend::suspend() {
  // The terminal is left as after Quit: mouse reporting off, the normal screen, the modes
  // the program found.
  leaveMode();
  terminal_signals::Disarm();
  std::fflush(stdout);
  terminal_signals::StopProcess();
  terminal_signals::TakeContinued();
  takeBack();
}

// Takes the terminal over again after it was given away (a stop, the user's shell) and
// draws the whole screen: what the terminal shows meanwhile is unknown.
void TerminalBackend::takeBack() {
  terminal_signals::Arm(STDOUT_FILENO, original_, ResetSequence());
  reset_prog_mode();
  clearok(curscr, TRUE);
  enterMode();
  // A resize meanwhile is picked up here.
  winsize size{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0) {
    resize_term(size.ws_row, size.ws_col);
  }
  terminal_signals::TakeResize();
  draw();
}

}  // namespace

std::unique_ptr<Backend> MakeTerminalBackend(const TerminalOptions& options) {
  return std::make_unique<TerminalBackend>(options);
}

}  // namespace mdx
