#include "pgn/export_command.h"

#include <algorithm>
#include <memory>

#include "base/text.h"
#include "game/game_file.h"
#include "game/kept_tags.h"
#include "pgn/command_paths.h"
#include "pgn/command_settings.h"
#include "pgn/game_export.h"
#include "pgn/heading_tags.h"
#include "pgn/opening_tags.h"
#include "pgn/ordered_work.h"
#include "pgn/pgn_commands.h"
#include "ui/pc/cp437.h"
#include "ui/pc/dos.h"
#include "ui/pc/error.h"
#include "ui/pc/file_system.h"
#include "ui/pc/text_lines.h"

namespace mdx {

namespace {

constexpr int kFatal = 2;  // a usage error, a missing input, an output not written

// Where a game of a directory stands in the export: by date, then round, then name.
struct OrderKey {
  std::string date;   // "YYYY.MM.DD" with "?" for what is unknown, which sorts last
  std::string round;  // "" when unknown
  std::string path;
  bool held = false;  // the file's bytes, read for the order, are kept for the export
  std::string bytes;
};

// What the order's reading keeps of the files for the export, so that a directory of
// ordinary size is read once; past it, the files are read again one at a time and the
// memory stays flat however many games there are.
constexpr size_t kHeldBytes = 16u << 20;

// The order key of a game file from its headings and kept tags; a file that cannot be
// read sorts by its name alone (its fault is reported when it is exported).
OrderKey OrderKeyOf(std::string path, std::string_view bytes) {
  OrderKey key{"????.??.??", "", std::move(path), false, ""};
  try {
    TextLineReader reader(bytes);
    reader.next();
    const std::string heading2(reader.next());
    for (int i = 3; i <= 9; ++i) reader.next();
    const long annotations = ParseNumberLine(reader.next());
    for (int i = 11; i <= 13; ++i) reader.next();
    if (const std::string date = PgnDateOfHeading(heading2); !date.empty()) {
      key.date = date;
      for (long i = 1; i <= std::min<long>(annotations, kAnnotationCapacity); ++i) {
        const std::string_view line = reader.next();
        if (!IsKeptTagsAnnotation(line)) continue;
        GameRecord kept;
        kept.annotationCount = 1;
        kept.annotations[1] = line;
        for (const PgnTag& tag : KeptTagsOf(kept))
          if (tag.name == "Round" && tag.value != "-") key.round = tag.value;
      }
    } else {
      key.round = trimRight(trimLeft(heading2));
    }
  } catch (const PcError&) {
  }
  return key;
}

// Rounds compare part by part ("2" before "10", "3.2" before "3.10"), an unknown one last.
bool RoundBefore(std::string_view a, std::string_view b) {
  if (a.empty() || b.empty()) return !a.empty() && b.empty();
  while (!a.empty() && !b.empty()) {
    const size_t ea = std::min(a.find('.'), a.size()), eb = std::min(b.find('.'), b.size());
    const std::string_view pa = a.substr(0, ea), pb = b.substr(0, eb);
    const bool na = !pa.empty() && pa.find_first_not_of("0123456789") == std::string_view::npos;
    const bool nb = !pb.empty() && pb.find_first_not_of("0123456789") == std::string_view::npos;
    if (na && nb) {
      const std::string_view ta = pa.substr(std::min(pa.find_first_not_of('0'), pa.size()));
      const std::string_view tb = pb.substr(std::min(pb.find_first_not_of('0'), pb.size()));
      if (ta.size() != tb.size()) return ta.size() < tb.size();
      if (ta != tb) return ta < tb;
    } else if (pa != pb) {
      return na || (!nb && pa < pb);  // numbers before words
    }
    a = a.substr(std::min(ea + 1, a.size()));
    b = b.substr(std::min(eb + 1, b.size()));
  }
  return a.size() < b.size();
}

// Files per batch of work, reading them or exporting their games.
constexpr size_t kFilesPerBatch = 16;
constexpr int kMaxHelpers = 15;
// Threads opening and closing files at once wait for one another in the kernel (on the
// process's table of open files): a few read as fast as many, and leave the cores free.
constexpr int kMaxReadingHelpers = 3;

// Nothing a thread keeps between the files it works on.
struct NoScratch {};

// A directory's game files in the order of their games; the files are read (and their
// keys made) on the machine's cores, what is held decided in the directory's order.
std::vector<OrderKey> SortByGame(FileSystem& fs, std::vector<std::string>& paths) {
  std::vector<OrderKey> keys;
  keys.reserve(paths.size());
  size_t held = 0, next = 0;
  struct Slot {
    std::string path, bytes;
    bool read = false;
    OrderKey key;
  };
  OrderedWork<Slot, NoScratch> work(HelperThreads(kMaxReadingHelpers), kFilesPerBatch,
                                    [&](Slot& slot, NoScratch&) {
                                      slot.read = true;
                                      try {
                                        slot.bytes = fs.readFile(slot.path);
                                      } catch (const PcError&) {
                                        slot.bytes.clear();
                                        slot.read = false;  // reported when the export reads it
                                      }
                                      slot.key = OrderKeyOf(std::move(slot.path), slot.bytes);
                                    });
  work.run(
      [&](Slot& slot) {
        if (next == paths.size()) return false;
        slot.path = std::move(paths[next++]);
        return true;
      },
      [&](Slot& slot) {
        keys.push_back(std::move(slot.key));
        if (slot.read && held + slot.bytes.size() <= kHeldBytes) {
          held += slot.bytes.size();
          keys.back().held = true;
          keys.back().bytes = std::move(slot.bytes);
        }
        return true;
      });
  // The directory order (by name) stays among games of the same date and round.
  std::stable_sort(keys.begin(), keys.end(), [](const OrderKey& x, const OrderKey& y) {
    if (x.date != y.date) return x.date < y.date;
    return RoundBefore(x.round, y.round);
  });
  return keys;
}

struct ExportOptions {
  std::string output;  // "" for standard output
  std::vector<std::string> paths;
  std::string error;
  bool help = false;
};

ExportOptions ParseExport(const std::vector<std::string>& args) {
  ExportOptions options;
  for (size_t i = 1; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "-o") {
      if (i + 1 >= args.size()) {
        options.error = "-o needs a file name";
        return options;
      }
      options.output = args[++i];
    } else if (arg == "--help" || arg == "-h") {
      options.help = true;
    } else if (arg.size() > 1 && arg[0] == '-') {
      // A lone "-" does not come here and is taken as a path.
      options.error = "unknown option " + arg;
      return options;
    } else {
      options.paths.push_back(arg);
    }
  }
  return options;
}

// Where the PGN goes: standard output, or a file replaced at the end.
class Output {
 public:
  Output(CommandIo& io, std::unique_ptr<PendingFile> file) : io_(io), file_(std::move(file)) {}
  void write(const std::string& text) {
    if (file_)
      file_->write(text);
    else
      io_.out << text;
  }
  void finish() {
    if (file_)
      file_->commit();
    else
      io_.out.flush();
  }
  // Tells only of standard output, whose stream keeps its error state. Errors of a pending file
  // are left to the PcError handlers in ExportCommand.
  bool failed() const { return !file_ && !io_.out; }

 private:
  CommandIo& io_;
  std::unique_ptr<PendingFile> file_;
};

}  // namespace

int ExportCommand(const std::vector<std::string>& args, CommandIo& io) {
  const ExportOptions options = ParseExport(args);
  if (options.help) {
    io.out << PgnUsageText();
    return 0;
  }
  if (!options.error.empty()) {
    io.err << "mardovex export: " << options.error << "\n" << PgnUsageText();
    return kFatal;
  }
  Dos dos(io.fs);
  std::vector<std::string> paths;
  if (options.paths.empty()) {
    paths.push_back(SettingsPath(dos, ReadCommandSettings(dos).gameDirectory));
  } else {
    for (const std::string& path : options.paths) paths.push_back(ArgumentPath(dos, path));
  }

  // Every input is there before anything is written: a missing one ends the export with
  // the output file as it was.
  for (size_t i = 0; i < paths.size(); ++i) {
    if (io.fs.isDirectory(paths[i]) || io.fs.exists(paths[i])) continue;
    const std::string& named = options.paths.empty() ? paths[i] : options.paths[i];
    io.err << "mardovex export: " << named << ": no such game file or directory\n";
    return kFatal;
  }
  // Read while the directories are listed and their files read.
  OpeningsLoading loading("export");
  const bool toStandardOutput = options.output.empty() || options.output == "-";
  bool reported = false;
  std::unique_ptr<PendingFile> file;
  try {
    if (!toStandardOutput) file = io.fs.startReplace(ArgumentPath(dos, options.output));
  } catch (const PcError& error) {
    io.err << "mardovex export: cannot write " << options.output << ": " << ErrorText(error.code())
           << "\n";
    return kFatal;
  }
  Output output(io, std::move(file));
  const OpeningNames* openings = nullptr;
  bool said = false;
  // Why the opening names cannot be had is said before anything else.
  const auto say = [&] {
    if (said) return;
    said = true;
    openings = loading.said(io.err);
    if (openings == nullptr) reported = true;
  };
  int games = 0;
  // A game file exported on any thread: its PGN, or what is said of it.
  struct Exported {
    std::string path, bytes;  // bytes: the file's, when they were read already
    bool held = false;
    bool ok = false;
    std::string text, message;
  };
  const auto exportOn = [&](Exported& file, NoScratch&) {
    ExportedGame exported;
    file.message.clear();
    file.ok = false;
    try {
      // Read in place: a record is 300 texts, not to be moved about.
      const GameRecord game = ParseGameFile(file.held ? file.bytes : io.fs.readFile(file.path));
      exported = ExportGame(game, openings);
    } catch (const PcError& error) {
      file.message = file.path + ": not read as a game file: " + ErrorText(error.code()) + "\n";
      return;
    }
    if (exported.faultPly != 0)
      file.message = file.path + ": ply " + std::to_string(exported.faultPly) + ": \"" +
                     SystemName(exported.faultEntry) + "\" " + exported.reason +
                     "; the game is exported up to it\n";
    file.ok = true;
    file.text = std::move(exported.text);
  };
  // In the order of the files, what is said and what is written.
  const auto take = [&](Exported& file) {
    if (!file.message.empty()) {
      io.err << file.message;
      reported = true;
    }
    if (file.ok) {
      output.write(file.text);
      ++games;
    }
    file.bytes = std::string();  // what is written is let go
    return true;
  };
  OrderedWork<Exported, NoScratch> work(HelperThreads(kMaxHelpers), kFilesPerBatch, exportOn);
  try {
    for (size_t i = 0; i < paths.size(); ++i) {
      const std::string& path = paths[i];
      const std::string& named = options.paths.empty() ? path : options.paths[i];
      if (io.fs.isDirectory(path)) {
        std::vector<std::string> files;
        try {
          files = GameFilesOf(dos, path);
        } catch (const PcError& error) {
          say();
          io.err << "mardovex export: " << named << ": not listed: " << ErrorText(error.code())
                 << "\n";
          return kFatal;  // the output file stays as it was
        }
        std::vector<OrderKey> order = SortByGame(io.fs, files);
        say();
        size_t next = 0;
        work.run(
            [&](Exported& file) {
              if (next == order.size()) return false;
              OrderKey& game = order[next++];
              file.path = std::move(game.path);
              file.held = game.held;
              file.bytes = std::move(game.bytes);
              return true;
            },
            take);
      } else {
        say();
        Exported file{path, "", false, false, "", ""};
        NoScratch none;
        exportOn(file, none);
        take(file);
      }
    }
    say();
    output.finish();
  } catch (const PcError& error) {
    io.err << "mardovex export: cannot write " << options.output << ": " << ErrorText(error.code())
           << "\n";
    return kFatal;
  }
  if (output.failed()) {
    io.err << "mardovex export: cannot write the output\n";
    return kFatal;
  }
  if (!toStandardOutput)
    io.out << "export: " << games << (games == 1 ? " game" : " games") << " written to "
           << options.output << "\n";
  return reported ? 1 : 0;
}

}  // namespace mdx
