#pragma once
// The File menu's utilities for the game files of a directory: "Dir." lists the names two
// to a line, "Headings" prints each game's heading block and can recall one of them, and
// "Purge" shows each game's headings and deletes the ones the user confirms. The games'
// headings are read into a record of the utility's own, so the game in memory is never
// touched; a recalled game is read by the caller.
//
// Each asks for the directory and pattern with the game picker, whose cancel ends the
// utility at once. Failures leave as PcError (GameFileError naming the file for a game
// file that could not be read or deleted), a report file and a printer job dropped.

#include <optional>
#include <string>

#include "files/picker_memory.h"
#include "game/session.h"
#include "ui/pc/pc.h"
#include "ui/ui_context.h"

namespace mdx {

// File > Dir.: the names of the games matching the remembered pattern, to the screen
// (pausing after every tenth name), the printer or "DIRECT.LST". The directory and
// pattern given at the picker become the game directory and the remembered pattern.
void DirectoryUtility(const Ui& ui, Settings& settings, PickerMemory& memory);

// The game the user recalled at a heading listing's pause.
struct RecalledGame {
  std::string gameName;  // the file's name without its ".GAM"
  std::string gameFilePath;
};

// File > Headings: the heading block of each matching game, to the screen (pausing after
// each, where "B" breaks off and "R" recalls the game just shown), the printer or
// "HEADINGS.LST". Directory and pattern are taken and kept as by "Dir.".
std::optional<RecalledGame> HeadingListing(const Ui& ui, Settings& settings, PickerMemory& memory);

// The most files Purge gathers and offers.
inline constexpr size_t kMaxPurgeFiles = 500;

// File > Purge: the picker proposes the game in memory by its name (all games for "*")
// in the game directory, on copies of them; the matching files are offered last found
// first, each with its heading block and "Delete ... (Yes/<No>)".
void PurgeUtility(const Ui& ui, const Settings& settings, const std::string& gameName);

// Deletes the file of exactly this path (no pattern, no other letter case) if it is
// there and is an ordinary file: nothing happens to a read-only or hidden file, a
// directory or a missing name. A link is removed, never what it points to. True when the
// file was deleted; a deletion the system refuses fails as GameFileError.
bool PURGE(Dos& dos, const std::string& path);

}  // namespace mdx
