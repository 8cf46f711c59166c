// The program: reads the command line, wires a backend to the emulated PC and runs the
// shell, starting it again in the same process whenever it asks for a restart.

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "analyse/analyse_command.h"
#include "game/session.h"
#include "pgn/pgn_commands.h"
#include "print/print_command.h"
#include "printout/printout.h"
#include "shell/command_line.h"
#include "shell/error_report.h"
#include "shell/goodbye.h"
#include "shell/program.h"
#include "shell/restart.h"
#include "ui/backend/headless/headless_backend.h"
#include "ui/backend/headless/key_script.h"
#include "ui/backend/headless/png_file.h"
#include "ui/backend/terminal/terminal_backend.h"
#include "ui/backend/window_loader/window_loader.h"
#include "ui/pc/cp437.h"
#include "ui/pc/error.h"
#include "ui/pc/pc.h"

namespace {

using namespace mdx;

constexpr int kExitQuit = 0;
constexpr int kExitFailure = 1;
constexpr int kExitScriptEnded = 3;
constexpr int kExitHangUp = 129;  // as a shell reports a run ended by SIGHUP

// The keys of a script first, then the terminal (or the window).
class ScriptThenTerminal : public Backend {
 public:
  ScriptThenTerminal(HeadlessBackend script, std::unique_ptr<Backend> terminal)
      : script_(std::move(script)), terminal_(std::move(terminal)) {}
  void present(const Pc& pc) override { terminal_->present(pc); }
  bool deliverInput(Pc& pc, bool wait) override {
    if (!scriptDone_) {
      if (script_.deliverInput(pc, wait)) return true;
      scriptDone_ = true;
    }
    return terminal_->deliverInput(pc, wait);
  }
  void waitFor(Pc& pc, int milliseconds) override {
    if (scriptDone_) {
      terminal_->waitFor(pc, milliseconds);
    } else {
      deliverInput(pc, false);
    }
  }
  bool liveInput() const override { return scriptDone_ && terminal_->liveInput(); }
  bool supportsVideoMode(int mode) const override { return terminal_->supportsVideoMode(mode); }
  void beep() override { terminal_->beep(); }
  void tone(int frequency, int ticks) override { terminal_->tone(frequency, ticks); }
  void delaySeconds(int seconds) override { terminal_->delaySeconds(seconds); }
  void runShell() override { terminal_->runShell(); }
  const Frame* shownFrame() const override { return terminal_->shownFrame(); }

 private:
  HeadlessBackend script_;
  bool scriptDone_ = false;
  std::unique_ptr<Backend> terminal_;
};

// The whole file; "" in error when it cannot be read (a directory opens but does not read).
std::string ReadWholeFile(const std::string& path, std::string& text, std::string& error) {
  std::FILE* in = std::fopen(path.c_str(), "rb");
  if (in == nullptr) return error = std::strerror(errno);
  char block[4096];
  size_t got;
  while ((got = std::fread(block, 1, sizeof block, in)) > 0) text.append(block, got);
  if (std::ferror(in)) error = std::strerror(errno);
  std::fclose(in);
  return error;
}

// Writes the whole file and closes it; "" or why it failed. A full disk often shows only
// when the last block is flushed, so the close is checked as well as the writes.
std::string WriteWholeFile(const std::string& path, const std::string& text) {
  std::FILE* out = std::fopen(path.c_str(), "wb");
  if (out == nullptr) return std::strerror(errno);
  int err = 0;
  if (std::fwrite(text.data(), 1, text.size(), out) != text.size()) err = errno != 0 ? errno : EIO;
  if (std::fclose(out) != 0 && err == 0) err = errno != 0 ? errno : EIO;
  return err == 0 ? "" : std::strerror(err);
}

// Writes the dumps asked for on the command line, of the screen as the run left it; the
// messages of those that could not be written.
std::vector<std::string> WriteDumps(const CommandLine& cl, const Pc& pc) {
  std::vector<std::string> failures;
  const auto write = [&](const std::string& path, const char* kind, const std::string& text) {
    if (path.empty()) return;
    const std::string error = WriteWholeFile(path, text);
    if (!error.empty())
      failures.push_back("cannot write the " + std::string(kind) + " " + path + ": " + error);
  };
  write(cl.screenDump, "screen dump", ScreenDump(pc.screen()));
  write(cl.attrDump, "attribute dump", AttrDump(pc.screen()));
  return failures;
}

// The PNG asked for on the command line, of the frame the user last saw.
void WritePng(const CommandLine& cl, const Backend& backend) {
  if (cl.png.empty()) return;
  const Frame* frame = backend.shownFrame();
  if (frame == nullptr) return;
  if (const std::string error = WritePngFile(cl.png, *frame); !error.empty()) {
    std::cerr << "mardovex: cannot write " << cl.png << ": " << error << "\n";
  }
}

// The window (or its absence in this build) as the backend of the run.
std::unique_ptr<Backend> MakeWindow(const CommandLine& cl) {
  return LoadWindowBackend(WindowOptions{cl.mouse});
}

// Rows 10 to 12 of the screen (where Quit leaves its farewell frame), as UTF-8 lines.
std::string FarewellLines(const TextScreen& screen) {
  std::istringstream dump(ScreenDump(screen));
  std::string line, out;
  for (int row = 1; std::getline(dump, line); ++row) {
    if (row >= 10 && row <= 12) out += line + "\n";
  }
  return out;
}

// The end of every run that had a program: the last frame shown, after a run that ended
// normally the printer's last job sent, then the dumps, the PNG and the sound log closed.
// Returns what of those outputs failed.
std::vector<std::string> FinishRun(const CommandLine& cl, Pc& pc, Backend& backend,
                                   bool endedNormally) {
  pc.present();
  if (endedNormally) {
    try {
      pc.printer().flush();
    } catch (const PcError& error) {
      std::cerr << "mardovex: printer: " << ErrorMessage(error.code(), error.location()) << "\n";
    }
  }
  std::vector<std::string> failures = WriteDumps(cl, pc);
  WritePng(cl, backend);
  const std::string soundLogFailure = pc.closeSoundLog();
  if (!soundLogFailure.empty()) failures.push_back(soundLogFailure);
  return failures;
}

// Runs the shell until Quit, restarting it without the game argument when it asks (with
// the settings the restart carries, if any).
int RunUntilQuit(Pc& pc, const std::string& gameFile) {
  std::string argument = gameFile;
  std::optional<Settings> settings;
  for (;;) {
    Program program;
    try {
      RunProgram(pc, program, argument, settings);
      return kExitQuit;
    } catch (const RestartProgram& restart) {
      ResetMachineForRestart(pc);
      argument.clear();
      settings = restart.settings;
    }
  }
}

int Run(const CommandLine& cl) {
  // The key script is checked whole before anything runs.
  std::unique_ptr<HeadlessBackend> script;
  if (!cl.scriptFile.empty()) {
    std::string text, error;
    if (!ReadWholeFile(cl.scriptFile, text, error).empty()) {
      std::cerr << "mardovex: cannot read the key script " << cl.scriptFile << ": " << error
                << "\n";
      return kExitFailure;
    }
    try {
      script = std::make_unique<HeadlessBackend>(ParseKeyScript(text));
    } catch (const KeyScriptError& error) {
      std::cerr << "mardovex: key script " << cl.scriptFile << ": " << error.what() << "\n";
      return kExitFailure;
    }
  }

  std::unique_ptr<Backend> backend;
  if (cl.headless) {
    if (!cl.png.empty()) script->showGraphics();
    backend = std::move(script);
  } else {
    try {
      auto terminal =
          cl.ui == "window" ? MakeWindow(cl) : MakeTerminalBackend(TerminalOptions{cl.mouse});
      if (script) {
        backend = std::make_unique<ScriptThenTerminal>(std::move(*script), std::move(terminal));
      } else {
        backend = std::move(terminal);
      }
    } catch (const std::runtime_error& error) {
      std::cerr << "mardovex: " << error.what() << "\n";
      return kExitFailure;
    }
  }

  PcOptions options;
  options.mouse = cl.mouse;
  options.soundLog = cl.soundLog;
  const PrinterChoice printer = ChoosePrinter(std::getenv("MARDOVEX_PRINTER"),
                                              std::getenv("MARDOVEX_PRINT_FORMAT"), PdfProblem);
  if (!printer.error.empty()) {
    backend.reset();
    std::cerr << "mardovex: " << printer.error << "\n";
    return kExitFailure;
  }
  options.printer = printer.destination;
  options.printFormat = printer.format;
  options.printRenderer = RenderJob;
  options.printPdfDestination = printer.pdfDestination;
  options.printPdfProblem = PdfProblem;

  std::unique_ptr<Pc> pc;
  try {
    pc = std::make_unique<Pc>(*backend, MakeRealFileSystem(), options);
  } catch (const SoundLogError& error) {
    backend.reset();  // the terminal back first, so that the message stays on it
    std::cerr << "mardovex: " << error.what() << "\n";
    return kExitFailure;
  } catch (const PcError& error) {
    backend.reset();
    std::cerr << "mardovex: cannot start: " << ErrorMessage(error.code(), error.location()) << "\n";
    return kExitFailure;
  }

  int status = kExitQuit;
  try {
    status = RunUntilQuit(*pc, cl.gameFile);
  } catch (const InputExhausted&) {
    status = kExitScriptEnded;
  } catch (const CloseRequested&) {
    // The window was closed before the main menu ran: there is no game to lose yet.
    status = kExitQuit;
  } catch (const TerminalGone& gone) {
    // Nobody is there to answer: say what became of a game with changes not saved on
    // standard error, which may outlive the terminal (a log, a pipe).
    pc.reset();
    backend.reset();
    if (!gone.rescuedTo.empty()) {
      std::cerr << "mardovex: the terminal went away; the game's changes not saved were "
                   "written to "
                << SystemName(gone.rescuedTo) << "\n";
    } else if (!gone.rescueError.empty()) {
      std::cerr << "mardovex: the terminal went away; the game's changes not saved could "
                   "not be written: "
                << SystemName(gone.rescueError) << "\n";
    }
    return kExitHangUp;
  } catch (const std::exception& failure) {
    std::vector<std::string> outputFailures = FinishRun(cl, *pc, *backend, false);
    backend.reset();
    std::cerr << "mardovex: " << failure.what() << "\n";
    for (const auto& message : outputFailures) std::cerr << "mardovex: " << message << "\n";
    return kExitFailure;
  }
  std::vector<std::string> outputFailures = FinishRun(cl, *pc, *backend, true);
  if (!cl.headless && cl.ui != "window" && status == kExitQuit) {
    // Leaving the terminal wipes the farewell frame with the program's screen; it is
    // printed again on the normal screen so that the user still sees it.
    const std::string farewell = FarewellLines(pc->screen());
    pc.reset();
    backend.reset();
    std::cout << farewell << std::flush;
  }
  // A dump or a sound log that lost its bytes fails the run, whatever its end: what reads
  // them would be misled. Said once the terminal is given back.
  if (!outputFailures.empty()) {
    pc.reset();
    backend.reset();
    for (const auto& message : outputFailures) std::cerr << "mardovex: " << message << "\n";
    return kExitFailure;
  }
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  // A write past the file-size limit then fails with EFBIG, reported as a full disk,
  // instead of killing the program with the game in memory.
  std::signal(SIGXFSZ, SIG_IGN);
  const std::vector<std::string> args(argv + 1, argv + argc);
  // export, import and fen run without the screen program.
  if (!args.empty() && IsPgnCommand(args[0])) return RunPgnCommand(args);
  if (!args.empty() && args[0] == "analyse") return RunAnalyseCommand(args);
  if (!args.empty() && IsPrintCommand(args[0])) return RunPrintCommand(args);
  const CommandLineParse parsed = ParseCommandLine(args);
  if (!parsed.error.empty()) {
    std::cerr << "mardovex: " << parsed.error << "\n" << UsageText();
    return kExitFailure;
  }
  if (parsed.options.help) {
    std::cout << UsageText() << PgnUsageText() << AnalyseUsageText() << PrintUsageText()
              << FirstGameKeysText();
    return kExitQuit;
  }
  if (parsed.options.version) {
    std::cout << kTitle << "\n";
    return kExitQuit;
  }
  return Run(parsed.options);
}
