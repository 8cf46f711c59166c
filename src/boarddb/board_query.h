#pragma once
// The board database: the game files of a directory whose first annotation stores a
// board (a game's starting position set up by hand, or a memorised position). The query
// browses all of them or finds those whose stored board is a search position, shows each
// found board with the game's description, and hands back the game the user chose to
// load.

#include <optional>
#include <string>

#include "boarddb/board_db_memory.h"
#include "game/session.h"
#include "ui/pc/pc.h"
#include "ui/ui_context.h"

namespace mdx {

// The game file the user chose: the file that was found, by its own name.
struct ChosenGame {
  std::string directory;  // the search directory, ending in "/"
  std::string gameName;   // the found name up to its last dot
  std::string path;       // directory + the found name as the file system has it
  int ply = -1;           // found by every position: the half-moves to step through; else -1
};

// The query menu (Quit, Browse, Find, Edit board) over boardDb, which must hold a
// search. Browse shows every stored board of the files matching the search, Find only
// those equal to the search position (at first the board on entry, then the one Edit
// board leaves), in directory order; each found board offers Quit, Next and Load. The
// name asked before a search is remembered in boardDb; Escape there searches
// nothing and changes nothing. A search that ends without Load empties ctx.gameName.
// The board in memory is put back and redrawn on every way out, a failure included
// (a file that cannot be read as a game file stops the query with its PcError).
// Returns the game chosen with Load (whose name is then the remembered pattern), else
// nothing. Reading it is the caller's.
// Find asks first whether to search the stored boards (Enter) or every position of every
// game: then each game and ply where the position stands is offered, through the
// positions index of the directory (its cache beside the games), and Load hands back the
// ply to step to.
std::optional<ChosenGame> BoardDatabaseQuery(const Ui& ui, GameContext& ctx,
                                             const Settings& settings, BoardDbMemory& boardDb);

}  // namespace mdx
