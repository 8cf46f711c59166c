#include "pgn/classify_command.h"

#include <memory>

#include "game/game_file.h"
#include "openings/opening_names.h"
#include "pgn/command_paths.h"
#include "pgn/command_settings.h"
#include "pgn/opening_tags.h"
#include "pgn/pgn_commands.h"
#include "ui/pc/dos.h"
#include "ui/pc/error.h"
#include "ui/pc/file_system.h"

namespace mdx {

namespace {

constexpr int kUsageError = 2;  // also when the names cannot be read
constexpr int kOpeningLine = 5;

struct ClassifyOptions {
  bool write = false;  // -w
  std::vector<std::string> paths;
  std::string error;
  bool help = false;
};

ClassifyOptions ParseClassify(const std::vector<std::string>& args) {
  ClassifyOptions options;
  for (size_t i = 1; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "-w") {
      options.write = true;
    } else if (arg == "--help" || arg == "-h") {
      options.help = true;
    } else if (arg.size() > 1 && arg[0] == '-') {
      options.error = "unknown option " + arg;
      return options;
    } else {
      options.paths.push_back(arg);
    }
  }
  return options;
}

}  // namespace

std::string WithOpeningHeading(std::string_view bytes, std::string_view heading) {
  size_t start = 0;
  for (int line = 1; line < kOpeningLine; ++line) {
    start = bytes.find('\n', start);
    if (start == std::string_view::npos) return std::string(bytes);
    ++start;
  }
  size_t end = bytes.find('\n', start);
  if (end == std::string_view::npos) return std::string(bytes);
  if (end > start && bytes[end - 1] == '\r') --end;
  std::string out;
  out.reserve(bytes.size() + heading.size());
  out.append(bytes.substr(0, start)).append(heading).append(bytes.substr(end));
  return out;
}

namespace {

// The usage: the status of -h or of a usage error, or -1 to go on.
int Usage(const ClassifyOptions& options, CommandIo& io) {
  if (options.help) {
    io.out << PgnUsageText();
    return 0;
  }
  if (!options.error.empty()) {
    io.err << "mardovex classify: " << options.error << "\n" << PgnUsageText();
    return kUsageError;
  }
  return -1;
}

int Classify(const ClassifyOptions& options, CommandIo& io, const OpeningNames& names) {
  Dos dos(io.fs);
  std::vector<std::string> paths;
  if (options.paths.empty()) {
    paths.push_back(SettingsPath(dos, ReadCommandSettings(dos).gameDirectory));
  } else {
    for (const std::string& path : options.paths) paths.push_back(ArgumentPath(dos, path));
  }

  bool reported = false;
  int games = 0, written = 0;
  const auto classifyFile = [&](const std::string& path) {
    bool read = false;
    try {
      const std::string bytes = io.fs.readFile(path);
      const GameRecord game = ParseGameFile(bytes);
      read = true;
      ++games;
      const Opening* opening = OpeningOfGame(names, game);
      io.out << path << '\t' << (opening ? opening->eco : "") << '\t'
             << (opening ? opening->name : "") << '\n';
      if (!options.write || opening == nullptr || !OpeningHeadingUnset(game.headings[5])) return;
      const std::unique_ptr<PendingFile> file = io.fs.startReplace(path);
      file->write(WithOpeningHeading(bytes, HeadingTextOf(*opening)));
      file->commit();
      ++written;
    } catch (const PcError& error) {
      io.err << path << ": " << (read ? "not written: " : "not read as a game file: ")
             << ErrorText(error.code()) << "\n";
      reported = true;
    }
  };
  for (size_t i = 0; i < paths.size(); ++i) {
    const std::string& path = paths[i];
    const std::string& named = options.paths.empty() ? path : options.paths[i];
    try {
      if (io.fs.isDirectory(path)) {
        for (const std::string& game : GameFilesOf(dos, path)) classifyFile(game);
      } else if (io.fs.exists(path)) {
        classifyFile(path);
      } else {
        io.err << named << ": no such game file or directory\n";
        reported = true;
      }
    } catch (const PcError& error) {
      io.err << named << ": not listed: " << ErrorText(error.code()) << "\n";
      reported = true;
    }
  }
  io.out.flush();
  if (games == 0 && !reported) {
    io.err << "mardovex classify: no game files found\n";
    reported = true;
  }
  if (options.write)
    io.err << "classify: " << written << (written == 1 ? " Opening heading" : " Opening headings")
           << " written\n";
  return reported ? 1 : 0;
}

}  // namespace

int ClassifyCommand(const std::vector<std::string>& args, CommandIo& io) {
  const ClassifyOptions options = ParseClassify(args);
  if (const int status = Usage(options, io); status >= 0) return status;
  const OpeningNames* names = OpeningNamesFor("classify", io.err);
  if (names == nullptr) return kUsageError;
  return Classify(options, io, *names);
}

int ClassifyCommand(const std::vector<std::string>& args, CommandIo& io,
                    const OpeningNames& names) {
  const ClassifyOptions options = ParseClassify(args);
  if (const int status = Usage(options, io); status >= 0) return status;
  return Classify(options, io, names);
}

}  // namespace mdx
