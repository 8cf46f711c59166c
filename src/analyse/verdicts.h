#pragma once
// What an analysis says about a game, in the game's own notation: the evaluations as text,
// the moves of the engine's line in the translation notation, and the annotations it adds
// to the game where a move gave too much away.
//
// An annotation of the analysis reads
//   "?? Qxb7 -320, better Nf3 +35: Nf3 Nc6 Bb5 d6"
// the verdict ("?" for a mistake, "??" for a blunder, which loses three times the
// threshold), the move played as the game stores it and the evaluation after it, the
// engine's move and the evaluation after it, and the engine's line from that move on.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analyse/game_line.h"
#include "engine/game_analysis.h"
#include "game/game_record.h"

namespace mdx {

// The analysis's defaults: the depth of each search, and the loss in centipawns that makes
// a move a mistake.
inline constexpr int kDefaultAnalysisDepth = 12;
inline constexpr int kDefaultThreshold = 100;

// How many half-moves of the engine's line an annotation shows.
inline constexpr size_t kShownLine = 6;

// "+35", "-320", "0"; a mate "+M3" (White mates in 3), "-M2" (Black), "+M0" (Black is mated).
std::string ScoreText(const WhiteScore& score);

// A legal move of the position in the translation notation, for the half-move `ply` of a
// game ("None" and any text that is no notation: SAN, as the importer stores it).
std::string MoveInNotation(const Position& before, const ChessMove& move, int ply,
                           std::string_view translation);

// The moves of a line from a position, each in the notation, blank-separated.
std::vector<std::string> LineInNotation(const Position& from, const std::vector<ChessMove>& line,
                                        int ply, std::string_view translation);

// "??" when loss is three times the threshold or more, "?" when it is the threshold or more,
// "" below it.
std::string VerdictOf(int loss, int threshold);

struct Verdict {
  int ply = 0;
  int loss = 0;
  std::string played;  // the entry as stored
  std::string text;    // the annotation's text (after its prefix)
};

// The annotation text of a ply judged a mistake, at most the 400 characters an annotation
// holds (the line is cut to fit).
std::string VerdictText(const std::string& verdict, const std::string& played,
                        const PlyAnalysis& ply, const std::string& best,
                        const std::vector<std::string>& line);

// The engine's line from the position before an analysed ply, in the notation, as far as
// an annotation shows it; its first move is the engine's choice.
std::vector<std::string> ShownLine(const Position& before, const PlyAnalysis& ply,
                                   std::string_view translation);

// The verdict on an analysed ply of a line, its loss judged against the threshold; none
// below it. shown is ShownLine's for the ply.
std::optional<Verdict> VerdictOnPly(const GameLine& line, const PlyAnalysis& ply, int threshold,
                                    const std::vector<std::string>& shown);

// Whether an annotation text is an analysis verdict on the move `played`.
bool IsVerdictOn(std::string_view text, std::string_view played);

// Adds the verdicts to the game's annotations, each at its ply after the annotations that
// stand there already, the annotation pointer following. A ply that already holds a
// verdict on its move gets none; when the list cannot hold them all, the greatest losses
// go in. Returns how many were added.
int AddVerdicts(GameRecord& game, std::vector<Verdict> verdicts);

}  // namespace mdx
