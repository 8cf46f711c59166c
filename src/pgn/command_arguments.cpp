/*
 * Sorts a command's arguments into flags, values and paths, and walks the game files those paths
 * stand for. Parsing reports trouble in the result's error field and leaves printing to the
 * caller. ForEachGameFile writes its own messages and returns whether there were any, so the
 * caller can set its exit status.
 */
#include "pgn/command_arguments.h"

#include <algorithm>

#include "pgn/command_paths.h"
#include "pgn/command_settings.h"
#include "pgn/pgn_commands.h"
#include "ui/pc/dos.h"
#include "ui/pc/error.h"
#include "ui/pc/file_system.h"

namespace mdx {

CommandArguments ParseCommandArguments(const std::vector<std::string>& args,
                                       std::initializer_list<std::string_view> flags,
                                       std::initializer_list<std::string_view> valued) {
  const auto among = [](std::initializer_list<std::string_view> list, const std::string& arg) {
    return std::find(list.begin(), list.end(), arg) != list.end();
  };
  CommandArguments arguments;
  // The first element is skipped; parsing starts at index 1.
  for (size_t i = 1; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (among(flags, arg)) {
      arguments.flags.insert(arg);
    } else if (among(valued, arg)) {
      if (i + 1 >= args.size()) {
        arguments.error = arg + " needs a value";
        return arguments;
      }
      // The next argument is taken as the value whatever it looks like, even with a leading dash;
      // a repeated option keeps its last value.
      arguments.values[arg] = args[++i];
    } else if (arg == "--help" || arg == "-h") {
      // Parsing goes on after help, so a later mistake can still set error beside it.
      arguments.help = true;
    } else if (arg.size() > 1 && arg[0] == '-') {
      arguments.error = "unknown option " + arg;
      return arguments;
    } else {
      arguments.paths.push_back(arg);
    }
  }
  return arguments;
}

bool ForEachGameFile(CommandIo& io, const std::vector<std::string>& paths,
                     const std::function<void(const std::string& path)>& each) {
  Dos dos(io.fs);
  bool reported = false;
  const auto visit = [&](const std::string& path, const std::string& named) {
    // The try covers one named path, so a failure there is reported and the next path is still
    // visited.
    try {
      if (io.fs.isDirectory(path)) {
        for (const std::string& game : GameFilesOf(dos, path)) each(game);
      } else if (io.fs.exists(path)) {
        each(path);
      } else {
        io.err << named << ": no such game file or directory\n";
        reported = true;
      }
    } catch (const PcError& error) {
      io.err << named << ": not listed: " << ErrorText(error.code()) << "\n";
      reported = true;
    }
  };
  if (paths.empty()) {
    const std::string directory = SettingsPath(dos, ReadCommandSettings(dos).gameDirectory);
    visit(directory, directory);
  }
  // Messages show the path as the user typed it, while the file system gets the converted one.
  for (const std::string& path : paths) visit(ArgumentPath(dos, path), path);
  return reported;
}

}  // namespace mdx
