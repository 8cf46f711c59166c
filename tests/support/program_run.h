#pragma once
// Runs the real program headless in a fresh temporary directory with a key script and
// hands back what a user would see or keep: the screen, the colours, the files, the sounds.

#include <filesystem>
#include <string>
#include <vector>

namespace mdx::test {

class ProgramRun {
 public:
  // A fresh temporary directory whose name begins with the prefix; removed when the object
  // goes away.
  explicit ProgramRun(const std::string& prefix = "mdx-run-");
  ~ProgramRun();

  const std::filesystem::path& dir() const { return dir_; }
  // Writes a file (bytes as given) relative to the run's directory.
  void writeFile(const std::string& name, const std::string& bytes) const;
  std::string readFile(const std::string& name) const;
  bool exists(const std::string& name) const;

  // Where the printer goes (MARDOVEX_PRINTER) for the next runs; by default a file of the
  // run's directory, which printerOutput() reads.
  void setPrinter(const std::string& destination) { printer_ = destination; }
  // The next runs have no MARDOVEX_PRINTER at all: the program's default printer.
  static constexpr const char* kDefaultPrinter = "<default>";

  // The program the next runs start (a copy placed elsewhere); the build's by default.
  void setProgram(const std::filesystem::path& program) { program_ = program; }

  // Writes the standard settings file (Monochrome, English algebraic, "./").
  void writeDefaultSettings() const;

  // Runs the program with the key script and extra arguments; returns the exit status.
  int run(const std::string& script, const std::vector<std::string>& args = {});
  // Runs the program with exactly these arguments (no script, no dumps); returns the exit
  // status. Standard output and error are kept.
  int runRaw(const std::vector<std::string>& args);

  // After run(): the screen dump as 25 lines of 80 characters (UTF-8).
  const std::vector<std::string>& screen() const { return screen_; }
  // Row r (1..25), and the text of columns c..c+n-1 of it (characters, not bytes).
  std::string row(int r) const;
  std::string text(int r, int c, int n) const;
  // The attribute dump: two hex digits a cell (foreground + 16 x background, + 128 blink).
  int attr(int r, int c) const;
  std::string stderrText() const { return stderr_; }
  std::string stdoutText() const { return stdout_; }
  std::string soundLog() const;
  std::string printerOutput() const;
  // The whole screen joined with newlines, for failure messages.
  std::string screenText() const;

 private:
  std::string printerDestination() const;
  std::string printerSetting() const;  // the shell words that set the printer for a run

  std::filesystem::path dir_;
  std::string printer_;  // "" for the file of the run's directory
  std::filesystem::path program_ = MDX_BINARY;
  std::vector<std::string> screen_;
  std::vector<std::string> attrs_;
  std::string stderr_;
  std::string stdout_;
};

// How many processes have dir as their working directory: a run's program and what it
// started (a chess engine inherits it).
int ProcessesIn(const std::filesystem::path& dir);

}  // namespace mdx::test
