#pragma once
// The chess engine in the game editor: F4 lets it think about the position on the board,
// showing its evaluation, depth and line in the message area until a key is pressed; F5
// analyses the whole game as "mardovex analyse -w" does and adds its verdicts to the game
// in memory. Neither changes the board; only F5 changes the game, and only its annotations.

#include <memory>

#include "engine/engine.h"
#include "game/session.h"
#include "ui/ui_context.h"

namespace mdx {

// The engine the editor drives: started on first use (the user's engine, MARDOVEX_ENGINE
// or Debian's stockfish) and ended when the holder goes.
struct EditorEngine {
  std::unique_ptr<ChessEngine> engine;
};

// F4: the engine on the position on the board until a key is pressed.
void ShowEngineThoughts(const Ui& ui, const GameContext& ctx, const Settings& settings,
                        EditorEngine& holder);

// F5: the game analysed to its end or until Escape; the verdicts found are added to the
// game's annotations.
void AnalyseGameInEditor(const Ui& ui, GameContext& ctx, const Settings& settings,
                         EditorEngine& holder);

}  // namespace mdx
