/*
 * Builds a shell command line for each run, starts it with the run's directory as working
 * directory and reads the results back from dot files there. The constructor makes that directory
 * and the destructor deletes it, so files written before a run and those left by earlier runs are
 * all visible to the next one. The screen, the attributes and the two output streams are loaded
 * into members when a run ends, and row(), text() and attr() answer from those copies. The sound
 * log and the printer file are read from disk at each call instead.
 */
#include "support/program_run.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace mdx::test {

namespace fs = std::filesystem;

namespace {

// A file that is missing or can't be opened reads as "", so callers can't tell it from an empty
// one.
std::string Slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// A newline at the very end adds no empty last line: "a\nb\n" gives two lines.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::string line;
  std::istringstream in(text);
  while (std::getline(in, line)) lines.push_back(line);
  return lines;
}

// The n-th UTF-8 character's byte offset in s (n from 0), or s.size().
size_t Utf8Offset(const std::string& s, int n) {
  // Continuation bytes have the top bits 10 and are skipped with their lead byte. For "aéb" and n
  // = 2 the offset is 3, since é takes two bytes.
  size_t i = 0;
  while (i < s.size() && n > 0) {
    ++i;
    while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
    --n;
  }
  return i;
}

// Inside single quotes the shell expands nothing; a quote in the text closes the string, adds an
// escaped quote and opens it again, so it's becomes 'it'\''s'.
std::string ShellQuote(const std::string& s) {
  std::string out = "'";
  for (char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

// With MDX_SCENARIO_RECORD set to a directory, every run is kept there as a scenario that
// scripts/compare-runs.sh replays with two binaries: the directory as it was before the run,
// the arguments and the printer setting, each with the run's directory written "@DIR@".
void RecordScenario(const fs::path& dir, const std::string& printer, bool withDumps,
                    const std::vector<std::string>& args) {
  const char* into = std::getenv("MDX_SCENARIO_RECORD");
  if (!into || !*into) return;
  std::string tmpl = (fs::path(into) / "run-XXXXXX").string();
  // mkdtemp writes the chosen name over the X's in place, so tmpl holds the real path afterwards.
  if (!mkdtemp(tmpl.data())) return;
  fs::path scenario = tmpl;
  std::string copy =
      "cp -a " + ShellQuote(dir.string()) + " " + ShellQuote((scenario / "before").string());
  // A file the user may not read is left out of the copy; the rest is kept.
  (void)std::system((copy + " 2>/dev/null").c_str());
  auto placeheld = [&](std::string s) {
    const std::string d = dir.string();
    // The search resumes after the five characters of "@DIR@" just written.
    for (size_t at = s.find(d); at != std::string::npos; at = s.find(d, at + 5))
      s.replace(at, d.size(), "@DIR@");
    return s;
  };
  std::ofstream out(scenario / "args", std::ios::binary);
  // Each argument ends with a NUL, so spaces and newlines inside one survive.
  for (const auto& a : args) out << placeheld(a) << '\0';
  std::ofstream(scenario / "printer", std::ios::binary) << placeheld(printer);
  std::ofstream(scenario / "kind", std::ios::binary) << (withDumps ? "run" : "raw");
}

}  // namespace

ProgramRun::ProgramRun(const std::string& prefix) {
  std::string tmpl = (fs::temp_directory_path() / (prefix + "XXXXXX")).string();
  char* made = mkdtemp(tmpl.data());
  if (!made) throw std::runtime_error("mkdtemp failed");
  dir_ = made;
}

ProgramRun::~ProgramRun() {
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  std::error_code ec;
  fs::remove_all(dir_, ec);
}

void ProgramRun::writeFile(const std::string& name, const std::string& bytes) const {
  fs::path p = dir_ / name;
  fs::create_directories(p.parent_path());
  std::ofstream out(p, std::ios::binary);
  out << bytes;
}

std::string ProgramRun::readFile(const std::string& name) const { return Slurp(dir_ / name); }

bool ProgramRun::exists(const std::string& name) const { return fs::exists(dir_ / name); }

void ProgramRun::writeDefaultSettings() const {
  writeFile("mardovex.dat",
            "./\r\n\r\nMonochrome\r\nEnglish algebraic\r\n 0 \r\n 4 \r\n 1 \r\n 63 \r\n 0 \r\n 3 "
            "\r\n 6 \r\n");
}

std::string ProgramRun::printerDestination() const {
  if (printer_ == kDefaultPrinter) return "";
  return printer_.empty() ? (dir_ / ".printer").string() : printer_;
}

std::string ProgramRun::printerSetting() const {
  // Unsets the variable even when the test process inherited one.
  if (printer_ == kDefaultPrinter) return "env -u MARDOVEX_PRINTER ";
  return "MARDOVEX_PRINTER=" + ShellQuote(printerDestination()) + " ";
}

int ProgramRun::run(const std::string& script, const std::vector<std::string>& args) {
  // Written before the scenario is recorded, so the copied directory includes the script.
  writeFile(".script", script);
  RecordScenario(dir_, printer_ == kDefaultPrinter ? printer_ : printerDestination(), true, args);
  std::string cmd = "cd " + ShellQuote(dir_.string()) + " && " + printerSetting() +
                    ShellQuote(program_.string()) +
                    " --headless -s .script --screen-dump .screen --attr-dump .attrs" +
                    " --sound-log .sounds";
  for (const auto& a : args) cmd += " " + ShellQuote(a);
  cmd += " </dev/null >.stdout 2>.stderr";
  int status = std::system(cmd.c_str());
  screen_ = Lines(Slurp(dir_ / ".screen"));
  attrs_ = Lines(Slurp(dir_ / ".attrs"));
  stderr_ = Slurp(dir_ / ".stderr");
  stdout_ = Slurp(dir_ / ".stdout");
  // A program killed by signal 11 gives 139, whether the shell reports the death as its own exit
  // status or was itself replaced by the program.
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// Leaves screen_ and attrs_ as the last run() set them.
int ProgramRun::runRaw(const std::vector<std::string>& args) {
  RecordScenario(dir_, printer_ == kDefaultPrinter ? printer_ : printerDestination(), false, args);
  std::string cmd =
      "cd " + ShellQuote(dir_.string()) + " && " + printerSetting() + ShellQuote(program_.string());
  for (const auto& a : args) cmd += " " + ShellQuote(a);
  cmd += " </dev/null >.stdout 2>.stderr";
  int status = std::system(cmd.c_str());
  stderr_ = Slurp(dir_ / ".stderr");
  stdout_ = Slurp(dir_ / ".stdout");
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

std::string ProgramRun::row(int r) const {
  return r >= 1 && r <= static_cast<int>(screen_.size()) ? screen_[static_cast<size_t>(r - 1)] : "";
}

std::string ProgramRun::text(int r, int c, int n) const {
  std::string line = row(r);
  // Both offsets stop at the line's end, so columns beyond it shorten the result instead of making
  // substr throw.
  size_t from = Utf8Offset(line, c - 1);
  size_t to = Utf8Offset(line, c - 1 + n);
  return line.substr(from, to - from);
}

int ProgramRun::attr(int r, int c) const {
  if (r < 1 || r > static_cast<int>(attrs_.size())) return -1;
  const std::string& line = attrs_[static_cast<size_t>(r - 1)];
  // Column 3 starts at offset 4; "1f" there gives 31. A row outside the dump or a column past the
  // line's end gives -1.
  size_t at = static_cast<size_t>(c - 1) * 2;
  if (at + 2 > line.size()) return -1;
  return std::stoi(line.substr(at, 2), nullptr, 16);
}

std::string ProgramRun::soundLog() const { return Slurp(dir_ / ".sounds"); }
std::string ProgramRun::printerOutput() const { return Slurp(dir_ / ".printer"); }

std::string ProgramRun::screenText() const {
  std::string all;
  for (const auto& l : screen_) all += l + "\n";
  return all;
}

int ProcessesIn(const std::filesystem::path& dir) {
  int count = 0;
  for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
    std::error_code error;
    const auto cwd = std::filesystem::read_symlink(entry.path() / "cwd", error);
    // Entries that aren't processes, or whose link can't be read, are skipped. The kernel reports
    // a resolved absolute path, so dir must be one too.
    if (!error && cwd == dir) ++count;
  }
  return count;
}

}  // namespace mdx::test
