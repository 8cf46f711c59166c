#pragma once
// mardovex search (--fen FEN | --game FILE [--ply N]) [-o OUT] [DIR]
// mardovex tree (--fen FEN | --game FILE [--ply N]) [-o OUT] [DIR]
//
// Every position of every game of DIR (the settings' game directory by default), through
// the positions index and its cache in DIR. The position asked for is a FEN, or the
// position of a game file after N half-moves (by default the position it was saved at).
//
// search: each game and ply where the position stands, "FILE<TAB>PLY<TAB>White - Black,
// Date, Result", in the directory order. tree: each move played from the position,
// "SAN<TAB>GAMES<TAB>WINS<TAB>DRAWS<TAB>LOSSES<TAB>PERCENT" for the side to move, most
// played first. Exit status 0 when something was found, 1 when nothing was, 2 on a usage
// error or when the position or directory cannot be read.

#include <string>
#include <vector>

namespace mdx {

struct CommandIo;

bool IsPositionCommand(const std::string& word);
int PositionCommand(const std::vector<std::string>& args, CommandIo& io);

}  // namespace mdx
