#pragma once
// The real program in a real terminal: a tmux server of its own with one 80 x 25 pane that
// runs the program in a fresh directory, then reports how the program ended and the
// terminal's modes afterwards, as seen from the same pane.

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "support/program_run.h"

namespace mdx::test {

// Runs a command (no shell involved) and returns its standard output.
std::string RunCommand(const std::vector<std::string>& args);

struct TmuxOptions {
  int columns = 80;
  int rows = 25;
  std::vector<std::string> environment;  // "NAME=value", for the program only
  // The program runs as a job of a shell with job control, so that a stop suspends it;
  // after a stop the shell waits for a line (sendKey("Enter")) and continues it with fg.
  bool jobControl = false;
};

class TmuxSession {
 public:
  // Starts the program with the arguments in run's directory (which should hold the
  // settings file); MARDOVEX_PRINTER points to a file there.
  explicit TmuxSession(const ProgramRun& run, const std::vector<std::string>& args = {},
                       int columns = 80, int rows = 25);
  TmuxSession(const ProgramRun& run, const std::vector<std::string>& args,
              const TmuxOptions& options);
  ~TmuxSession();
  TmuxSession(const TmuxSession&) = delete;
  TmuxSession& operator=(const TmuxSession&) = delete;

  // The pane's rows as UTF-8 text; row r counted from 1.
  std::vector<std::string> screen() const;
  std::string screenText() const;

  // Waits (polling, up to the timeout) until the screen satisfies the condition; returns
  // whether it did. A failed wait adds a test failure naming `what` and the last screen.
  bool waitFor(const std::string& what,
               const std::function<bool(const std::vector<std::string>&)>& condition,
               std::chrono::milliseconds timeout = std::chrono::seconds(10)) const;
  // Waits until row r, from column c (counted in characters), starts with the text.
  bool waitForText(int r, int c, const std::string& text) const;

  // Keys by tmux name ("Right", "BTab", "F1", "IC") or, literally, bytes as typed.
  void sendKey(const std::string& name) const;
  void sendLiteral(const std::string& bytes) const;
  // A left click (SGR mouse report, press then release) on a text cell.
  void click(int row, int col) const;

  // The program's process id (0 when it has not started yet).
  int programPid() const;
  // After the program ended: its exit status line and the pane's terminal modes line.
  std::string endReport() const;
  // With job control, after the program stopped: the pane's terminal modes line.
  std::string stopReport() const;
  // What the pane's terminal has switched on: "alternate=1 mouse=11" while the program
  // runs (the alternate screen; button-event and SGR mouse reports), "alternate=0
  // mouse=00" at a shell prompt.
  std::string paneModes() const;

  // Copies everything the program writes to the terminal from now on into the file.
  void startOutputLog(const std::string& path) const;
  void stopOutputLog() const;

  // The bytes the program writes to the terminal for an action: from just before `act`
  // until `shown` holds on the screen and the output has been quiet for half a second.
  // Returns 0 when `shown` never held (a test failure is added then).
  size_t outputBytesOf(const std::function<void()>& act, int row, int col, const std::string& shown,
                       const std::string& logPath) const;

  void resize(int columns, int rows) const;

 private:
  std::vector<std::string> tmux(std::vector<std::string> args) const;
  std::string reportAt(const std::string& mark) const;

  std::string socket_;
  std::string dir_;
};

// The text of columns c..c+n-1 of a UTF-8 row (characters, not bytes).
std::string Columns(const std::string& row, int c, int n);

}  // namespace mdx::test
