/*
 * Produces one report of a game without a screen and delivers it to a file, standard output or a
 * printer. The options are parsed first, then the format is settled, then the game is read, and a
 * failure in one of these steps ends the run before a report is made. The report writes to the
 * in-memory printer of a simulated PC, which gives a job of raw printer bytes. For a file or
 * standard output the job is rendered here; for a printer it is handed to a Printer together with
 * the rendering function.
 */
#include "print/print_command.h"

#include <array>
#include <cstdlib>
#include <iostream>
#include <iterator>

#include "display/board_drawing.h"
#include "game/game_file.h"
#include "pgn/command_paths.h"
#include "pgn/command_settings.h"
#include "printout/printout.h"
#include "report/captured_pieces.h"
#include "report/listings.h"
#include "report/postcard.h"
#include "report/printed_board.h"
#include "report/report_writer.h"
#include "ui/pc/cp437.h"
#include "ui/pc/error.h"
#include "ui/pc/pc.h"

namespace mdx {

namespace {

// A game that was read but whose report, rendering or output then fails gives kFatal, so
// kGameNotRead points at the game file alone.
constexpr int kPrinted = 0, kGameNotRead = 1, kFatal = 2;

// The lambdas in kReports capture nothing, so they convert to the plain function pointer run, and
// reports that take different arguments can be called alike.
struct Report {
  const char* name;
  void (*run)(ReportWriter&, ReportSource&);
};

const std::array<Report, 5> kReports = {{
    {"game", [](ReportWriter& out, ReportSource& s) { GameText(out, s); }},
    {"score", [](ReportWriter& out, ReportSource& s) { ScoreSheet(out, s); }},
    {"board", [](ReportWriter& out, ReportSource& s) { PrintBoard(out, s, s.editor.boardTurned); }},
    {"postal", [](ReportWriter& out, ReportSource& s) { Postcard(out, s, s.editor.boardTurned); }},
    {"captured", [](ReportWriter& out, ReportSource& s) { CapturedPieces(out, s); }},
}};

struct PrintOptions {
  // Index 1 is "score", the default named in the usage text, so reordering kReports would change
  // the default.
  const Report* report = &kReports[1];
  std::string format;  // as given; "" when not
  std::string output;  // "" for the printer
  std::string gameFile;
  std::string error;
  bool help = false;
};

// Starts at index 1, since args[0] is not an option or a path here. The first error ends the
// parsing; when an option is repeated, the last one counts.
PrintOptions Parse(const std::vector<std::string>& args) {
  PrintOptions options;
  std::vector<std::string> paths;
  for (size_t i = 1; i < args.size(); ++i) {
    const std::string& arg = args[i];
    const bool valued = arg == "--report" || arg == "--format" || arg == "-o";
    // An option with a value takes the next argument whatever it looks like: "-o --help" names an
    // output called "--help". It is an error only when nothing follows.
    if (valued && i + 1 >= args.size()) {
      options.error = arg + " needs a value";
      return options;
    }
    if (arg == "--report") {
      const std::string& name = args[++i];
      options.report = nullptr;
      // The pointer goes into the static table, so it stays valid after Parse returns.
      for (const Report& report : kReports)
        if (name == report.name) options.report = &report;
      if (options.report == nullptr) {
        options.error = "no report \"" + name + "\" (game, score, board, postal or captured)";
        return options;
      }
    } else if (arg == "--format") {
      options.format = args[++i];
    } else if (arg == "-o") {
      options.output = args[++i];
    } else if (arg == "--help" || arg == "-h") {
      options.help = true;
    } else if (arg.size() > 1 && arg[0] == '-') {
      options.error = "unknown option " + arg;
      return options;
    } else {
      // A lone "-" lands here too, because the option test above asks for more than one character.
      paths.push_back(arg);
    }
  }
  if (!options.help && paths.size() != 1) options.error = "expected one game file";
  if (!paths.empty()) options.gameFile = paths[0];
  return options;
}

// A PC with no screen to show and no keys to give: the reports write to its printer.
class NoScreen : public Backend {
 public:
  void present(const Pc&) override {}
  bool deliverInput(Pc&, bool) override { return false; }
};

// The report's printer job for the game (code page 437 and printer codes).
std::string ReportJob(const Report& report, const GameRecord& game, const std::string& gameFile) {
  // Declared before pc, and so destroyed after it.
  NoScreen backend;
  PcOptions options;
  options.printer = "";  // kept in memory
  Pc pc(backend, MakeRealFileSystem(), options);
  const CommandSettings found = ReadCommandSettings(pc.dos());
  Settings settings;
  settings.gameDirectory = found.gameDirectory;
  settings.ownerName = found.ownerName;
  settings.translation = found.translation;
  settings.displayMode = DisplayMode::Monochrome;
  GameContext ctx;
  ctx.game = game;
  ctx.gameFilePath = gameFile;
  ReportSource source = ReportSourceOf(ctx, settings, 0);
  pc.channels().open(kChannelScreen, "SCRN:", OpenMode::Output);
  pc.channels().open(kChannelPrinter, "LPT1:", OpenMode::Output);
  ReportWriter out(pc, kChannelPrinter);
  report.run(out, source);
  // The flush comes before sent() is read, and the bytes are returned by value because pc ends
  // with this function.
  pc.printer().flush();
  return pc.printer().sent();
}

// The printer's failures in the words the screens use for them.
std::string PrinterFailure(int code) {
  switch (code) {
    case kErrorDeviceTimeout:
      return "Device Timeout! (the print command did not take the job in time)";
    case kErrorDeviceFault:
      return "Device Fault! (the print command refused the job)";
    case kErrorDeviceUnavailable:
      return "The device is unavailable! (the printer cannot be reached)";
    default:
      return ErrorText(code);
  }
}

}  // namespace

std::string PrintUsageText() {
  return "Printing, without the screen:\n"
         "  mardovex print [--report game|score|board|postal|captured] [--format pdf|text|raw]\n"
         "                 [-o OUT] GAMEFILE\n"
         "                         a report of the game (the score sheet by default) as PDF\n"
         "                         (or MARDOVEX_PRINT_FORMAT) to OUT, or to the printer\n";
}

int RunPrintCommand(const std::vector<std::string>& args) {
  const PrintOptions options = Parse(args);
  // Help is tested before the error: "--help --bogus" shows the usage and returns 0, while
  // "--bogus --help" stops in Parse before help is set and returns 2.
  if (options.help) {
    std::cout << PrintUsageText();
    return kPrinted;
  }
  if (!options.error.empty()) {
    std::cerr << "mardovex print: " << options.error << "\n" << PrintUsageText();
    return kFatal;
  }
  const char* formatSetting = std::getenv("MARDOVEX_PRINT_FORMAT");
  // The option wins over the variable, and a variable set to nothing counts as unset, so
  // formatText is never empty.
  std::string formatText = !options.format.empty()                           ? options.format
                           : formatSetting != nullptr && *formatSetting != 0 ? formatSetting
                                                                             : "pdf";
  PrintFormat format = PrintFormat::Pdf;
  if (!ParsePrintFormat(formatText, format)) {
    std::cerr << "mardovex print: the format must be pdf, text or raw, not \"" << formatText
              << "\"\n";
    return kFatal;
  }
  // Tested before the game is read, so a run that cannot make PDF ends without consuming standard
  // input.
  if (format == PrintFormat::Pdf && !PdfAvailable()) {
    std::cerr << "mardovex print: " << PdfProblem() << "; use --format text or raw\n";
    return kFatal;
  }

  // The game, read as the program reads a game file.
  const std::string& name = options.gameFile;
  GameRecord game;
  // Needed even when the game comes from standard input, since the output file is written through
  // it as well.
  std::unique_ptr<FileSystem> fs = MakeRealFileSystem();
  try {
    if (name == "-") {
      game = ParseGameFile(std::string(std::istreambuf_iterator<char>(std::cin), {}));
    } else {
      Dos dos(*fs);
      const std::string path = ArgumentPath(dos, name);
      // Raised inside the try, so a directory ends like an unreadable file, with a message and
      // kGameNotRead.
      if (fs->isDirectory(path)) RaiseError(kErrorNoAccess);
      game = ParseGameFile(fs->readFile(path));
    }
  } catch (const PcError& error) {
    std::cerr << "mardovex print: " << name
              << ": not read as a game file: " << ErrorText(error.code()) << "\n";
    return kGameNotRead;
  }

  std::string job;
  try {
    job = ReportJob(*options.report, game, name);
  } catch (const PcError& error) {
    std::cerr << "mardovex print: " << name << ": the report failed: " << ErrorText(error.code())
              << "\n";
    return kFatal;
  }
  // A font note is only a warning: it goes to standard error, apart from any PDF bytes on standard
  // output, and does not change the exit status.
  if (format == PrintFormat::Pdf) {
    if (const std::string note = PrintFontNote(); !note.empty())
      std::cerr << "mardovex print: " << note << "\n";
  }

  if (options.output.empty()) {
    const PrinterChoice choice =
        ChoosePrinter(std::getenv("MARDOVEX_PRINTER"), formatText.c_str(), PdfProblem);
    if (!choice.error.empty()) {
      std::cerr << "mardovex print: " << choice.error << "\n";
      return kFatal;
    }
    // The printer gets the raw job and renders it in choice.format, which comes from ChoosePrinter
    // and not from the local format.
    Printer printer(choice.destination, kPrinterTimeoutMs, choice.format, RenderJob);
    printer.write(job);
    try {
      printer.flush();
    } catch (const PcError& error) {
      std::cerr << "mardovex print: " << name << ": printer \"" << choice.destination
                << "\": " << PrinterFailure(error.code()) << "\n";
      return kFatal;
    }
    return kPrinted;
  }

  // Rendered in full before the output is touched, so a failed rendering leaves an existing output
  // file as it was.
  std::string bytes;
  try {
    bytes = RenderJob(job, format);
  } catch (const PrintoutError& error) {
    std::cerr << "mardovex print: " << name << ": " << error.what() << "\n";
    return kFatal;
  }
  if (options.output == "-") {
    std::cout.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    std::cout.flush();
    // Tested after the flush, because a buffered stream may show a failed write only when its
    // bytes really go out.
    if (!std::cout) {
      std::cerr << "mardovex print: standard output could not be written\n";
      return kFatal;
    }
    return kPrinted;
  }
  try {
    fs->replaceFile(options.output, bytes);
  } catch (const PcError& error) {
    std::cerr << "mardovex print: " << options.output
              << ": not written: " << ErrorText(error.code()) << "\n";
    return kFatal;
  }
  return kPrinted;
}

}  // namespace mdx
