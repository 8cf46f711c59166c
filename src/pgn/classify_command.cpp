/*
 * Prints the opening of each game file and, with -w, writes it into headings that name none.
 * ClassifyCommand settles the arguments and loads the names before any file is touched; Classify
 * then hands ForEachGameFile a callback that handles one file and catches its PcError, so one bad
 * file does not stop the rest. The reported flag gathers failures from both into the exit status.
 */
#include "pgn/classify_command.h"

#include <memory>

#include "game/game_file.h"
#include "openings/opening_names.h"
#include "pgn/command_arguments.h"
#include "pgn/command_paths.h"
#include "pgn/opening_tags.h"
#include "pgn/pgn_commands.h"
#include "ui/pc/error.h"
#include "ui/pc/file_system.h"

namespace mdx {

namespace {

constexpr int kUsageError = 2;  // also when the names cannot be read
constexpr int kOpeningLine = 5;

// The usage: the status of -h or of a usage error, or -1 to go on.
int Usage(const CommandArguments& arguments, CommandIo& io) {
  // Help is tested first, so -h followed by an unknown option still prints the usage with status
  // 0.
  if (arguments.help) {
    io.out << PgnUsageText();
    return 0;
  }
  if (!arguments.error.empty()) {
    io.err << "mardovex classify: " << arguments.error << "\n" << PgnUsageText();
    return kUsageError;
  }
  return -1;
}

int Classify(const CommandArguments& arguments, CommandIo& io, const OpeningNames& names) {
  const bool write = arguments.flags.contains("-w");
  bool reported = false;
  int games = 0, written = 0;
  const auto classifyFile = [&](const std::string& path) {
    // Tells the handler which half failed: once the game is parsed, an error can only concern the
    // output or the replacement.
    bool read = false;
    try {
      const std::string bytes = io.fs.readFile(path);
      const GameRecord game = ParseGameFile(bytes);
      read = true;
      ++games;
      const Opening* opening = OpeningOfGame(names, game);
      io.out << path << '\t' << (opening ? opening->eco : "") << '\t'
             << (opening ? opening->name : "") << '\n';
      if (!write || opening == nullptr || !OpeningHeadingUnset(game.headings[5])) return;
      const std::unique_ptr<PendingFile> file = io.fs.startReplace(path);
      file->write(WithOpeningHeading(bytes, HeadingTextOf(*opening)));
      file->commit();
      // Counted only after commit, so a replacement that failed is not in the total.
      ++written;
    } catch (const PcError& error) {
      io.err << path << ": " << (read ? "not written: " : "not read as a game file: ")
             << ErrorText(error.code()) << "\n";
      reported = true;
    }
  };
  if (ForEachGameFile(io, arguments.paths, classifyFile)) reported = true;
  io.out.flush();
  // With an error already reported, a second message about finding no games would mislead.
  if (games == 0 && !reported) {
    io.err << "mardovex classify: no game files found\n";
    reported = true;
  }
  if (write)
    io.err << "classify: " << written << (written == 1 ? " Opening heading" : " Opening headings")
           << " written\n";
  return reported ? 1 : 0;
}

}  // namespace

int ClassifyCommand(const std::vector<std::string>& args, CommandIo& io) {
  const CommandArguments arguments = ParseCommandArguments(args, {"-w"});
  if (const int status = Usage(arguments, io); status >= 0) return status;
  const OpeningNames* names = OpeningNamesFor("classify", io.err);
  if (names == nullptr) return kUsageError;
  return Classify(arguments, io, *names);
}

std::string WithOpeningHeading(std::string_view bytes, std::string_view heading) {
  size_t start = 0;
  for (int line = 1; line < kOpeningLine; ++line) {
    start = bytes.find('\n', start);
    if (start == std::string_view::npos) return std::string(bytes);
    ++start;
  }
  size_t end = bytes.find('\n', start);
  if (end == std::string_view::npos) return std::string(bytes);
  // The carriage return stays with the tail: in "1\n2\n3\n4\nold\r\n" start is 8 and end moves
  // from 12 to 11, so only "old" is replaced.
  if (end > start && bytes[end - 1] == '\r') --end;
  std::string out;
  out.reserve(bytes.size() + heading.size());
  out.append(bytes.substr(0, start)).append(heading).append(bytes.substr(end));
  return out;
}

}  // namespace mdx
