#pragma once
// mardovex analyse [--depth N | --movetime MS] [--threads N] [--threshold CP] [-w]
//                  [-o OUT] GAMEFILE...
//
// Each game's plies judged by a chess engine (MARDOVEX_ENGINE, by default Debian's
// stockfish): one line a ply with the move played and the evaluation after it, the
// engine's move and the evaluation after that (centipawns from White's side, or a mate),
// and the verdict where the move played loses the threshold or more. -w adds those
// verdicts to the game file as annotations (replaced only when complete). Progress goes to
// standard error when it is a terminal; an interruption keeps what was done.
// Exit status 0 when every game was analysed to its end, 1 when some were not (or an
// interruption), 2 for a usage error or no engine.

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace mdx {

struct CommandIo;
class ChessEngine;

struct AnalyseEnvironment {
  // Makes the engine for the number of threads asked for.
  std::function<std::unique_ptr<ChessEngine>(int threads)> makeEngine;
  // Whether the user asked to stop (Ctrl+C).
  std::function<bool()> interrupted = [] { return false; };
};

int AnalyseCommand(const std::vector<std::string>& args, CommandIo& io,
                   const AnalyseEnvironment& environment);
// The same with the real file system, the engine of MARDOVEX_ENGINE and Ctrl+C caught.
int RunAnalyseCommand(const std::vector<std::string>& args);

std::string AnalyseUsageText();

}  // namespace mdx
