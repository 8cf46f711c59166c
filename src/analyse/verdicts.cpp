/*
 * Turns the analysis of a ply into text and merges the resulting verdicts into a game's
 * annotations. ShownLine writes the engine's line, VerdictOnPly weighs the loss and has
 * VerdictText compose the annotation, and AddVerdicts inserts the results. IsVerdictOn recognises
 * the layout VerdictText writes, so the two must change together.
 */
#include "analyse/verdicts.h"

#include <algorithm>

#include "game/annotation.h"
#include "pgn/game_import.h"
#include "rules/process_move.h"
#include "rules/san.h"

namespace mdx {

std::string ScoreText(const WhiteScore& score) {
  if (score.mate) return std::string(score.whiteMates ? "+M" : "-M") + std::to_string(score.value);
  if (score.value == 0) return "0";
  return (score.value > 0 ? "+" : "") + std::to_string(score.value);
}

std::string MoveInNotation(const Position& before, const ChessMove& move, int ply,
                           std::string_view translation) {
  const std::string san = SanOf(before, move);
  if (translation == kNone) return san;
  std::string entry = san;
  // ProcessMove works on a copy of the board and rewrites entry from SAN to the notation; if it
  // fails or leaves only blanks, the SAN is returned.
  Board board = before.board;
  const MoveState state = ProcessMove(board, entry, ply, translation, nullptr);
  if (!state.ok()) return san;
  const size_t end = entry.find_last_not_of(' ');
  return end == std::string::npos ? san : entry.substr(0, end + 1);
}

std::vector<std::string> LineInNotation(const Position& from, const std::vector<ChessMove>& line,
                                        int ply, std::string_view translation) {
  std::vector<std::string> texts;
  Position position = from;
  for (const ChessMove& move : line) {
    // The text is made before PlayMove, since a move is written from the position it is played in.
    texts.push_back(MoveInNotation(position, move, ply++, translation));
    PlayMove(position, move);
  }
  return texts;
}

std::string VerdictOf(int loss, int threshold) {
  if (loss >= 3 * threshold) return "??";
  if (loss >= threshold) return "?";
  return "";
}

std::vector<std::string> ShownLine(const Position& before, const PlyAnalysis& ply,
                                   std::string_view translation) {
  std::vector<std::string> shown = LineInNotation(before, ply.line, ply.ply, translation);
  if (shown.size() > kShownLine) shown.resize(kShownLine);
  return shown;
}

std::optional<Verdict> VerdictOnPly(const GameLine& line, const PlyAnalysis& ply, int threshold,
                                    const std::vector<std::string>& shown) {
  const std::string verdict = VerdictOf(ply.loss, threshold);
  if (verdict.empty()) return std::nullopt;
  // Plies count from 1, entries from 0.
  const std::string& played = line.entries[static_cast<size_t>(ply.ply - 1)];
  const std::string best = shown.empty() ? "" : shown[0];
  return Verdict{ply.ply, ply.loss, played, VerdictText(verdict, played, ply, best, shown)};
}

std::string VerdictText(const std::string& verdict, const std::string& played,
                        const PlyAnalysis& ply, const std::string& best,
                        const std::vector<std::string>& line) {
  std::string text = verdict + " " + played + " " + ScoreText(ply.afterPlayed) + ", better " +
                     best + " " + ScoreText(ply.afterBest);
  std::string shown;
  for (size_t i = 0; i < line.size() && i < kShownLine; ++i) {
    const std::string more = (i == 0 ? ": " : " ") + line[i];
    // Stops at the first move that would pass the limit, so the line ends on a whole move.
    if (text.size() + shown.size() + more.size() > kAnnotationTextLimit) break;
    shown += more;
  }
  text += shown;
  // Cuts only when the part before the line is too long by itself.
  if (text.size() > kAnnotationTextLimit) text.resize(kAnnotationTextLimit);
  return text;
}

bool IsVerdictOn(std::string_view text, std::string_view played) {
  for (std::string_view verdict : {"?? ", "? "}) {
    // The blank after the move keeps "Nf3" from matching "? Nf3+ -120". The earlier tests
    // guarantee that the last substr starts within the text.
    if (text.starts_with(verdict) && text.substr(verdict.size()).starts_with(played) &&
        text.substr(verdict.size() + played.size()).starts_with(" "))
      return true;
  }
  return false;
}

int AddVerdicts(GameRecord& game, std::vector<Verdict> verdicts) {
  const int count = std::clamp(game.annotationCount, 0, kAnnotationCapacity);
  // One verdict a move: a second run finds the first one's.
  std::erase_if(verdicts, [&](const Verdict& verdict) {
    for (int i = 1; i <= count; ++i) {
      const std::string& annotation = game.annotations[static_cast<size_t>(i)];
      // The size test keeps substr(5), which skips the prefix, within the annotation.
      if (AnnotationPly(annotation) == verdict.ply && annotation.size() > 5 &&
          IsVerdictOn(std::string_view(annotation).substr(5), verdict.played))
        return true;
    }
    return false;
  });
  // Greatest loss first, so the resize below drops the smallest; equal losses keep their given
  // order.
  std::stable_sort(verdicts.begin(), verdicts.end(),
                   [](const Verdict& a, const Verdict& b) { return a.loss > b.loss; });
  const size_t room = static_cast<size_t>(kAnnotationCapacity - count);
  if (verdicts.size() > room) verdicts.resize(room);
  game.annotationCount = count;
  for (const Verdict& verdict : verdicts) {
    // Finds the slot after the last annotation of the same or an earlier ply, relying on the list
    // being in ply order. With plies 4, 9, 9, 12 and a verdict on 9, it is slot 4, and 12 moves to
    // slot 5.
    int at = 1;
    while (at <= game.annotationCount &&
           AnnotationPly(game.annotations[static_cast<size_t>(at)]) <= verdict.ply)
      ++at;
    // Shifts from the end down so that no annotation is overwritten before it is copied; the cut
    // to room keeps the last slot within capacity.
    for (int i = game.annotationCount; i >= at; --i)
      game.annotations[static_cast<size_t>(i + 1)] = game.annotations[static_cast<size_t>(i)];
    game.annotations[static_cast<size_t>(at)] = AnnotationPrefix(verdict.ply) + verdict.text;
    ++game.annotationCount;
    // A ply already passed at the saved point: its annotations count as shown.
    if (verdict.ply < game.ply && at <= game.annotationPointer) ++game.annotationPointer;
  }
  return static_cast<int>(verdicts.size());
}

}  // namespace mdx
