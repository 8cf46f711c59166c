/*
 * Runs the program inside a private tmux server and lets a test type, click and read the screen as
 * a user would. The constructor writes a shell script that starts the program and afterwards
 * prints its exit status and terminal modes; the destructor kills the server. Input and screen
 * captures go through tmux(), which runs one tmux client per call with RunCommand. The pane works
 * at its own pace, so a test sends input and then polls with waitFor or waitForText before it
 * relies on the screen.
 */
#include "tmux_session.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace mdx::test {

namespace {

// Inside single quotes the shell takes everything literally except the quote itself, which is
// closed, escaped and reopened: it's becomes 'it'\''s'.
std::string Quote(const std::string& s) {
  std::string out = "'";
  for (char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Byte offset just after the first n characters, stopping at the end of s. Bytes of the form
// 10xxxxxx continue a character, so "«Q" with n = 1 gives 2.
size_t Utf8Offset(const std::string& s, int n) {
  size_t i = 0;
  while (i < s.size() && n > 0) {
    ++i;
    while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
    --n;
  }
  return i;
}

}  // namespace

// Columns count from 1 and each code point is taken as one column. For "«Quit»", c = 2 and n = 4
// cut bytes 2 to 6, "Quit"; a start past the row's end gives "".
std::string Columns(const std::string& row, int c, int n) {
  const size_t from = Utf8Offset(row, c - 1);
  const size_t to = Utf8Offset(row, c - 1 + n);
  return from < row.size() ? row.substr(from, to - from) : "";
}

std::string RunCommand(const std::vector<std::string>& args) {
  int out[2];
  if (pipe(out) != 0) return "";
  const pid_t child = fork();
  if (child == 0) {
    dup2(out[1], STDOUT_FILENO);
    close(out[0]);
    close(out[1]);
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    // _exit leaves without running the exit handlers or flushing the stdio buffers copied from the
    // test process.
    _exit(127);
  }
  // While the parent holds a write end, read would never report the end of the output.
  close(out[1]);
  std::string text;
  char buffer[4096];
  ssize_t n;
  while ((n = read(out[0], buffer, sizeof buffer)) > 0) text.append(buffer, static_cast<size_t>(n));
  close(out[0]);
  int status = 0;
  // Waiting comes after reading, since a child that fills the pipe cannot exit until it is
  // drained. The exit status is not passed on.
  waitpid(child, &status, 0);
  return text;
}

TmuxSession::TmuxSession(const ProgramRun& run, const std::vector<std::string>& args, int columns,
                         int rows)
    : TmuxSession(run, args, TmuxOptions{columns, rows, {}, false}) {}

TmuxSession::TmuxSession(const ProgramRun& run, const std::vector<std::string>& args,
                         const TmuxOptions& options)
    : dir_(run.dir().string()) {
  static int counter = 0;
  // Process id and counter give each session its own server, so sessions can run side by side and
  // kill-server ends just this one.
  socket_ = "mdx-test-" + std::to_string(getpid()) + "-" + std::to_string(++counter);
  // The pane and the server inherit this environment.
  setenv("LANG", "C.UTF-8", 1);
  unsetenv("TMUX");
  unsetenv("COLORTERM");

  std::string command = "MARDOVEX_PRINTER=" + Quote(dir_ + "/printer.txt");
  for (const std::string& variable : options.environment) {
    // An entry must be NAME=value; only the value is quoted, as in TERM='dumb', because a quoted
    // name would not be an assignment to the shell.
    const size_t equals = variable.find('=');
    command += " " + variable.substr(0, equals + 1) + Quote(variable.substr(equals + 1));
  }
  // The inner shell writes its own process id and then becomes the program through exec, so the
  // pid file names the program itself.
  command += " sh -c 'echo $$ > pid; exec \"$0\" \"$@\"' " + Quote(MDX_BINARY);
  for (const std::string& a : args) command += " " + Quote(a);
  const std::string modes =
      "echo \"modes:$(stty -a | tr -s ' ;' '\\n\\n' | grep -x -E -e '-?icanon' -e '-?echo' | "
      "tr '\\n' ' ')\"\n";
  // A trapped signal is back at its default in the program, whereas an ignored one would stay
  // ignored there. The script itself survives to print the report.
  std::string script = "trap 'echo trapped' INT HUP TERM\n";
  // With job control the program runs as a job of its own, which a stop suspends (status
  // 128 + SIGTSTP); the shell reports it and, after a line is typed, continues it with fg.
  if (options.jobControl) script += "set -m\n";
  script += "cd " + Quote(dir_) + "\n" + command + "\n" + "s=$?\n";
  if (options.jobControl) {
    script += "while [ \"$s\" = 148 ]; do\n" + modes +
              "echo MDX-STOPPED\nread line\nfg >/dev/null\ns=$?\ndone\n";
  }
  // Status and modes must be printed before the mark, because reportAt stops reading there. The
  // sleep keeps the pane open for captures after the program has ended.
  script += "echo \"status=$s\"\n" + modes + "echo MDX-END\nexec sleep 3600\n";
  std::ofstream(dir_ + "/run.sh") << script;
  tmux({"start-server", ";", "set", "-g", "default-terminal", "tmux-256color", ";", "new-session",
        "-d", "-s", "main", "-x", std::to_string(options.columns), "-y",
        std::to_string(options.rows), "sh " + Quote(dir_ + "/run.sh")});
}

TmuxSession::~TmuxSession() { tmux({"kill-server"}); }

// The empty configuration keeps a user's own tmux settings out of the tests. A failed command
// shows only as missing output lines.
std::vector<std::string> TmuxSession::tmux(std::vector<std::string> args) const {
  std::vector<std::string> full = {"tmux", "-f", "/dev/null", "-L", socket_};
  full.insert(full.end(), args.begin(), args.end());
  std::vector<std::string> lines;
  std::istringstream in(RunCommand(full));
  std::string line;
  while (std::getline(in, line)) lines.push_back(line);
  return lines;
}

std::vector<std::string> TmuxSession::screen() const {
  return tmux({"capture-pane", "-p", "-t", "main"});
}

std::string TmuxSession::screenText() const {
  std::string text;
  int r = 1;
  for (const std::string& line : screen()) text += std::to_string(r++) + "|" + line + "\n";
  return text;
}

// The condition is tried at least once. A timeout records a test failure with the last screen but
// does not end the test, so callers assert on the result.
bool TmuxSession::waitFor(const std::string& what,
                          const std::function<bool(const std::vector<std::string>&)>& condition,
                          std::chrono::milliseconds timeout) const {
  const auto end = std::chrono::steady_clock::now() + timeout;
  std::vector<std::string> last;
  while (true) {
    last = screen();
    if (condition(last)) return true;
    if (std::chrono::steady_clock::now() > end) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  std::string text;
  for (const std::string& line : last) text += "|" + line + "\n";
  ADD_FAILURE() << "timed out waiting for " << what << "; the screen:\n" << text;
  return false;
}

bool TmuxSession::waitForText(int r, int c, const std::string& text) const {
  return waitFor("\"" + text + "\" at row " + std::to_string(r) + ", column " + std::to_string(c),
                 [&](const std::vector<std::string>& rows) {
                   if (r > static_cast<int>(rows.size())) return false;
                   const std::string& row = rows[static_cast<size_t>(r - 1)];
                   // Text to the right of the expected words does not matter: only the start at
                   // column c is compared.
                   return Columns(row, c, 1000).rfind(text, 0) == 0;
                 });
}

void TmuxSession::sendKey(const std::string& name) const {
  tmux({"send-keys", "-t", "main", name});
}

void TmuxSession::sendLiteral(const std::string& bytes) const {
  tmux({"send-keys", "-t", "main", "-l", bytes});
}

void TmuxSession::click(int row, int col) const {
  const std::string at = std::to_string(col) + ";" + std::to_string(row);
  // An SGR mouse report names the column before the row: click(24, 23) sends 0;23;24 with M for
  // the press, then m for the release.
  sendLiteral("\x1b[<0;" + at + "M\x1b[<0;" + at + "m");
}

// Gives 0 when the pid file is missing or empty. Check for that before calling kill, where 0 means
// the caller's whole process group.
int TmuxSession::programPid() const { return std::atoi(Slurp(dir_ + "/pid").c_str()); }

std::string TmuxSession::reportAt(const std::string& mark) const {
  if (!waitFor(mark, [&](const std::vector<std::string>& rows) {
        for (const std::string& row : rows) {
          if (row.rfind(mark, 0) == 0) return true;
        }
        return false;
      })) {
    return "";
  }
  // The lines between the mark and the one before it.
  std::string report;
  for (const std::string& row : screen()) {
    if (row.rfind("MDX-", 0) == 0) {
      if (row.rfind(mark, 0) == 0) break;
      // An earlier mark discards what was gathered, so the end report after a stop holds only the
      // final status and modes.
      report.clear();
    }
    if (row.rfind("status=", 0) == 0 || row.rfind("modes:", 0) == 0) report += row + "\n";
  }
  return report;
}

std::string TmuxSession::endReport() const { return reportAt("MDX-END"); }

std::string TmuxSession::stopReport() const { return reportAt("MDX-STOPPED"); }

std::string TmuxSession::paneModes() const {
  const std::vector<std::string> lines =
      tmux({"display-message", "-p", "-t", "main",
            "alternate=#{alternate_on} mouse=#{mouse_button_flag}#{mouse_sgr_flag}"});
  return lines.empty() ? "" : lines.front();
}

void TmuxSession::startOutputLog(const std::string& path) const {
  tmux({"pipe-pane", "-o", "-t", "main", "cat >> " + Quote(path)});
}

void TmuxSession::stopOutputLog() const { tmux({"pipe-pane", "-t", "main"}); }

void TmuxSession::resize(int columns, int rows) const {
  tmux({"resize-window", "-t", "main", "-x", std::to_string(columns), "-y", std::to_string(rows)});
}

size_t TmuxSession::outputBytesOf(const std::function<void()>& act, int row, int col,
                                  const std::string& shown, const std::string& logPath) const {
  namespace fs = std::filesystem;
  startOutputLog(logPath);
  std::this_thread::sleep_for(std::chrono::milliseconds(300));  // let the pipe open
  // The log is appended to, so its earlier size is subtracted at the end.
  const auto before = fs::exists(logPath) ? fs::file_size(logPath) : 0;
  act();
  if (!waitForText(row, col, shown)) {
    stopOutputLog();
    return 0;
  }
  // The output is complete once the log stops growing.
  auto size = fs::file_size(logPath);
  // Ten unchanged checks in a row, about half a second, count as quiet; any growth starts the
  // count again.
  for (int quiet = 0; quiet < 10;) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    const auto now = fs::file_size(logPath);
    quiet = now == size ? quiet + 1 : 0;
    size = now;
  }
  stopOutputLog();
  return static_cast<size_t>(size - before);
}

}  // namespace mdx::test
