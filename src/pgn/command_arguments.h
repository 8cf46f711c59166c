#pragma once
// The command line of a command beside the screens, in the one shape they share: options
// first (flags, and options that take the next word), "--help" / "-h", then the paths
// ("-" is a path: standard input); and the game files those paths name.

#include <functional>
#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace mdx {

struct CommandIo;

struct CommandArguments {
  std::set<std::string> flags;                // the flags given
  std::map<std::string, std::string> values;  // option -> its word
  std::vector<std::string> paths;
  bool help = false;
  std::string error;  // a usage error: an unknown option, an option without its word
};

// args[0] is the command's name. flags take no word; valued options take the next one.
CommandArguments ParseCommandArguments(const std::vector<std::string>& args,
                                       std::initializer_list<std::string_view> flags,
                                       std::initializer_list<std::string_view> valued = {});

// Calls each(path) for every game file the paths name: a file as it is, a directory's
// *.GAM files in the directory order; with no paths, the settings' game directory. A path
// that names neither, or a directory that cannot be listed, is said on io.err; returns
// whether anything was.
bool ForEachGameFile(CommandIo& io, const std::vector<std::string>& paths,
                     const std::function<void(const std::string& path)>& each);

}  // namespace mdx
