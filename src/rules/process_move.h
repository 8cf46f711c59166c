#pragma once
// The entry point of the rules for the game editor and the importers: one move list entry,
// typed in any of the five notations, checked against the board.
//
// Typical use, for each ply to play:
//   MoveState move = ProcessMove(board, game.moves[ply], ply, settings.translation, &view);
//   if (move.ok()) ApplyMove(board, move);   // then the ply advances
// Going back = reset the board to the game's initial position, then process entries
// 1, 2, ... again (silent for a jump: nothing drawn, no entry rewritten).

#include <array>
#include <string>
#include <string_view>

#include "rules/board.h"
#include "rules/board_view.h"
#include "rules/move_execution.h"
#include "rules/move_state.h"

namespace mdx {

// The notation names, as shown and stored in the settings; kNone validates only.
inline constexpr std::string_view kLongAlgebraic = "Long algebraic";
inline constexpr std::string_view kEnglishAlgebraic = "English algebraic";
inline constexpr std::string_view kComputerAlgebraic = "Computer algebraic";
inline constexpr std::string_view kEnglishDescriptive = "English descriptive";
inline constexpr std::string_view kInternationalNumeric = "International numeric";
inline constexpr std::string_view kNone = "None";
// The translation choices in the order the option and editor screens step through them.
inline constexpr std::array<std::string_view, 6> kTranslationChoices = {kNone,
                                                                        kLongAlgebraic,
                                                                        kEnglishAlgebraic,
                                                                        kComputerAlgebraic,
                                                                        kEnglishDescriptive,
                                                                        kInternationalNumeric};

// Recognises the notation of entry, checks the move on board for the side to move at ply
// (odd White, even Black) and returns the MoveState: the verdict (Ok or NotOk), the squares,
// the capture. Effects:
//  - on Ok a castling, en passant or promotion is already performed on the board (the
//    king, the taken pawn, the promoted piece); the caller then calls ApplyMove;
//  - entry is rewritten in place into translation (one of the names above; any other text
//    counts as "None"), also for a refused move where the translation writes one, and a pawn
//    capture written with files only ("ed") gets its rank ("ed5 ");
//  - the changed squares and the stored text are shown through view (may be null).
// With silent, nothing is drawn and entry is never rewritten (replaying without display).
// A refused move leaves the board as it was.
MoveState ProcessMove(Board& board, std::string& entry, int ply, std::string_view translation,
                      BoardView* view, bool silent = false);

// Numeric text (5254, 7163, 5758(Q)) to coordinates (e2e4, g1f3, e7e8(Q)): the first, third,
// fifth ... digit "1".."8" becomes a file letter; then PrefixPieceLetter.
void NumericToCoordinates(MoveState& move, const Board& board);
// Puts the letter of the piece on the from-square in front of a coordinate text (g1f3 ->
// Ng1f3); the mover's king going two files becomes "O-O" / "O-O-O"; a pawn's text stays.
// The promotion suffix is appended to a text that carries none yet.
void PrefixPieceLetter(MoveState& move, const Board& board);

}  // namespace mdx
