// The program: reads the command line, wires a backend to the emulated PC and runs the
// shell, starting it again in the same process whenever it asks for a restart.

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "game/session.h"
#include "pgn/pgn_commands.h"
#include "shell/command_line.h"
#include "shell/error_report.h"
#include "shell/goodbye.h"
#include "shell/program.h"
#include "shell/restart.h"
#include "ui/backend/headless/headless_backend.h"
#include "ui/backend/headless/key_script.h"
#include "ui/backend/terminal/terminal_backend.h"
#include "ui/pc/error.h"
#include "ui/pc/pc.h"

namespace {

using namespace mdx;

constexpr int kExitQuit = 0;
constexpr int kExitFailure = 1;
constexpr int kExitScriptEnded = 3;

// The keys of a script first, then the terminal.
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
  bool supportsVideoMode(int mode) const override { return terminal_->supportsVideoMode(mode); }
  void beep() override { terminal_->beep(); }
  void tone(int frequency, int ticks) override { terminal_->tone(frequency, ticks); }
  void delaySeconds(int seconds) override { terminal_->delaySeconds(seconds); }
  void runShell() override { terminal_->runShell(); }

 private:
  HeadlessBackend script_;
  bool scriptDone_ = false;
  std::unique_ptr<Backend> terminal_;
};

bool ReadWholeFile(const std::string& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream ss;
  ss << in.rdbuf();
  text = ss.str();
  return true;
}

bool WriteWholeFile(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  return static_cast<bool>(out);
}

// The dumps asked for on the command line, of the screen as the run left it.
void WriteDumps(const CommandLine& cl, const Pc& pc) {
  if (!cl.screenDump.empty() && !WriteWholeFile(cl.screenDump, ScreenDump(pc.screen()))) {
    std::cerr << "mardovex: cannot write " << cl.screenDump << "\n";
  }
  if (!cl.attrDump.empty() && !WriteWholeFile(cl.attrDump, AttrDump(pc.screen()))) {
    std::cerr << "mardovex: cannot write " << cl.attrDump << "\n";
  }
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

// Runs the shell until Quit, restarting it without the game argument when it asks (with
// the settings the restart carries, if any).
int RunUntilQuit(Pc& pc, const std::string& gameFile) {
  std::string argument = gameFile;
  std::optional<Settings> settings;
  for (;;) {
    Session session;
    try {
      RunProgram(pc, session, argument, settings);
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
    std::string text;
    if (!ReadWholeFile(cl.scriptFile, text)) {
      std::cerr << "mardovex: cannot read the key script " << cl.scriptFile << "\n";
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
    backend = std::move(script);
  } else {
    try {
      auto terminal = MakeTerminalBackend(TerminalOptions{cl.mouse});
      if (script) {
        backend = std::make_unique<ScriptThenTerminal>(std::move(*script), std::move(terminal));
      } else {
        backend = std::move(terminal);
      }
    } catch (const TerminalError& error) {
      std::cerr << "mardovex: " << error.what() << "\n";
      return kExitFailure;
    }
  }

  PcOptions options;
  options.mouse = cl.mouse;
  options.soundLog = cl.soundLog;
  if (const char* printer = std::getenv("MARDOVEX_PRINTER");
      printer != nullptr && *printer != '\0') {
    options.printer = printer;
  }

  std::unique_ptr<Pc> pc;
  try {
    pc = std::make_unique<Pc>(*backend, MakeRealFileSystem(), options);
  } catch (const PcError& error) {
    std::cerr << "mardovex: cannot start: " << ErrorMessage(error.code(), error.location()) << "\n";
    return kExitFailure;
  }

  int status = kExitQuit;
  try {
    status = RunUntilQuit(*pc, cl.gameFile);
  } catch (const InputExhausted&) {
    status = kExitScriptEnded;
  } catch (const std::exception& failure) {
    pc->present();
    WriteDumps(cl, *pc);
    backend.reset();
    std::cerr << "mardovex: " << failure.what() << "\n";
    return kExitFailure;
  }
  pc->present();
  try {
    pc->printer().flush();
  } catch (const PcError& error) {
    std::cerr << "mardovex: printer: " << ErrorMessage(error.code(), error.location()) << "\n";
  }
  WriteDumps(cl, *pc);
  if (!cl.headless && status == kExitQuit) {
    // Leaving the terminal wipes the farewell frame with the program's screen; it is
    // printed again on the normal screen so that the user still sees it.
    const std::string farewell = FarewellLines(pc->screen());
    pc.reset();
    backend.reset();
    std::cout << farewell << std::flush;
  }
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  // export, import and fen run without the screen program.
  if (!args.empty() && IsPgnCommand(args[0])) return RunPgnCommand(args);
  const CommandLineParse parsed = ParseCommandLine(args);
  if (!parsed.error.empty()) {
    std::cerr << "mardovex: " << parsed.error << "\n" << UsageText();
    return kExitFailure;
  }
  if (parsed.options.help) {
    std::cout << UsageText() << PgnUsageText();
    return kExitQuit;
  }
  if (parsed.options.version) {
    std::cout << kTitle << "\n";
    return kExitQuit;
  }
  return Run(parsed.options);
}
