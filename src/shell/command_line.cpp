/*
 * Turns the program's arguments into a CommandLine and holds the help texts. ParseCommandLine
 * looks each argument up in two tables, one for options that take a value and one for flags; what
 * matches neither is the game file or an error. The first error ends the walk, and the
 * combinations of options are tested only after it. Callers have to read error before they rely on
 * options, which may be partly filled.
 */
#include "shell/command_line.h"

#include <array>

#include "base/text.h"
#include "ui/pc/cp437.h"

namespace mdx {

namespace {

// Options that take a value, and where it goes.
struct ValueOption {
  const char* name;
  std::string CommandLine::*field;
};

// Each row pairs the option's text with a pointer to the CommandLine member it fills, so one loop
// serves them all. UsageText is written by hand and has to follow a change here.
const std::array<ValueOption, 6> kValueOptions = {{
    {"-s", &CommandLine::scriptFile},
    {"--screen-dump", &CommandLine::screenDump},
    {"--attr-dump", &CommandLine::attrDump},
    {"--sound-log", &CommandLine::soundLog},
    {"--ui", &CommandLine::ui},
    {"--png", &CommandLine::png},
}};

struct FlagOption {
  const char* name;
  bool CommandLine::*field;
  // Stored as given when the flag is seen: "--no-mouse" stores false over the default true.
  bool value;
};

const std::array<FlagOption, 4> kFlagOptions = {{
    {"--headless", &CommandLine::headless, true},
    {"--no-mouse", &CommandLine::mouse, false},
    {"--help", &CommandLine::help, true},
    {"--version", &CommandLine::version, true},
}};

std::string CheckUi(const std::string& ui) {
  if (ui == "terminal" || ui == "window") return "";
  return "unknown user interface '" + ui + "' (use --ui terminal or --ui window)";
}

}  // namespace

CommandLineParse ParseCommandLine(const std::vector<std::string>& args) {
  CommandLineParse result;
  CommandLine& cl = result.options;
  bool haveGame = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    bool known = false;
    for (const auto& option : kValueOptions) {
      if (arg != option.name) continue;
      if (i + 1 >= args.size()) {
        result.error = "option " + arg + " needs a value";
        return result;
      }
      // The next argument is taken as it stands, even one with a leading dash, and a repeated
      // option overwrites the earlier value. arg still refers to the option's own text after the
      // increment, so the remaining comparisons hold.
      cl.*option.field = args[++i];
      known = true;
    }
    for (const auto& option : kFlagOptions) {
      if (arg != option.name) continue;
      cl.*option.field = option.value;
      known = true;
    }
    if (known) continue;
    // A lone "-" is not an option and goes on to be the game file.
    if (arg.size() > 1 && arg[0] == '-') {
      result.error = "unknown option " + arg;
      return result;
    }
    // An argument of blanks is trimmed to nothing, so a separate flag, not gameFile, records that
    // one was given.
    if (haveGame) {
      result.error = "only one game file can be given (" + arg + ")";
      return result;
    }
    haveGame = true;
    // The argument is the system's name (UTF-8): held as every name from the system is, in
    // the letter case it was typed in (the header and reports show a path that exists;
    // case is folded only where the file is looked for).
    cl.gameFile = HeldName(trimLeft(arg));
  }
  // A request for help or the version skips the checks on combinations, so "--headless --help" is
  // no error.
  if (cl.help || cl.version) return result;
  if (cl.headless && cl.scriptFile.empty()) {
    result.error = "--headless needs a key script (-s FILE)";
    return result;
  }
  result.error = CheckUi(cl.ui);
  // Runs only when CheckUi found nothing, so its message is not overwritten.
  if (result.error.empty() && !cl.png.empty() && !cl.headless && cl.ui != "window")
    result.error = "--png needs --headless or --ui window (the terminal shows no pixels)";
  return result;
}

std::string UsageText() {
  return "usage: mardovex [GAMEFILE] [options]\n"
         "  GAMEFILE               open this game file at start-up\n"
         "  --headless             no terminal (tests, scripts); needs -s\n"
         "  -s FILE                type the keys in FILE first, then go on\n"
         "  --screen-dump FILE     write the 80 x 25 screen as UTF-8 text at the end\n"
         "  --attr-dump FILE       write the colours: 25 lines of 80 two-digit hex cells\n"
         "  --sound-log FILE       one line a sound: \"beep\" or \"tone FREQUENCY TICKS\"\n"
         "  --no-mouse             run as if no mouse were present\n"
         "  --ui terminal|window   the user interface: the terminal (text modes only) or\n"
         "                         a window (every display mode, CGA and EGA included)\n"
         "  --png FILE             headless or window: write the last frame shown as a PNG\n"
         "  --help, --version\n"
         "MARDOVEX_PRINTER says where printed output goes: a path (appended to) or\n"
         "\"|command\"; the default is \"|lp\". MARDOVEX_PRINT_FORMAT=pdf|text|raw says in\n"
         "which form: the default printer gets PDF, a path or a command the raw bytes.\n";
}

std::string FirstGameKeysText() {
  return "Keys for a first game (menus take the first letter of an item; see mardovex(1)):\n"
         "  E N        Edit > New: type the headings (Enter for each), then the moves\n"
         "  e4 Enter   a move, in any of the five notations\n"
         "  Enter      in Edit > Game: take the stored move (step through a game)\n"
         "  Ctrl+A     write an annotation at this move (Enter ends the text)\n"
         "  Q Enter    leave the game editor\n"
         "  F S        File > Save the game; F O opens one (F1 lists the files)\n"
         "  P S P      Print > Score sheet to the printer (F to a file, Enter the screen)\n"
         "  Escape     leave a menu or cancel a prompt\n"
         "  Q Y        Quit the program\n";
}

}  // namespace mdx
