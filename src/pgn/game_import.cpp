#include "pgn/game_import.h"

#include <algorithm>
#include <vector>

#include "base/text.h"
#include "game/annotation.h"
#include "pgn/heading_tags.h"
#include "pgn/pgn_text.h"
#include "rules/chess_position.h"
#include "rules/fen.h"
#include "rules/process_move.h"
#include "rules/san.h"

namespace mdx {

namespace {

constexpr std::string_view kInitMark = "Init";
constexpr std::string_view kBoardText = "Board = ";

ImportVerdict Refused(std::string reason, int line) { return {false, std::move(reason), line}; }

// The record emptied for the next game: the entries its counts say are in use (the others
// are empty in a fresh record and in one this file filled).
void Empty(GameRecord& game) {
  for (std::string& text : game.headings) text.clear();
  game.ownerName.clear();
  for (int i = 1; i <= std::min(game.moveCount, kMoveCapacity); ++i)
    game.moves[static_cast<size_t>(i)].clear();
  for (int i = 1; i <= std::min(game.annotationCount, kAnnotationCapacity); ++i)
    game.annotations[static_cast<size_t>(i)].clear();
  game.moveCount = game.annotationCount = 0;
}

bool AllAscii(const std::vector<PgnTag>& tags) {
  for (const PgnTag& tag : tags)
    for (char c : tag.value)
      if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

// "12. Nf3" or "12... Nf6" for the half-move at ply of a game whose first move has the
// number firstNumber.
std::string MoveLabel(int ply, int firstNumber, std::string_view text) {
  const int number = firstNumber + (ply - 1) / 2;
  return std::to_string(number) + (ply % 2 == 1 ? ". " : "... ") + std::string(text);
}

// The starting position the tags give, or the reason they give none.
struct Start {
  Position position;
  bool setUp = false;
  std::string error;
};
Start StartOfTags(const PgnGame& pgn) {
  Start start{PositionOfBoard(StartPositionBoard()), false, ""};
  const std::string* fen = pgn.tag("FEN");
  const std::string* setUp = pgn.tag("SetUp");
  if (fen == nullptr || (setUp != nullptr && trimRight(trimLeft(*setUp)) == "0")) return start;
  const FenRead read = ParseFen(*fen);
  if (!read.position) {
    start.error = "the FEN tag is no position: " + read.error;
    return start;
  }
  if (read.position->sideToMove != 0) {
    start.error = "the FEN tag has Black to move, and a game file starts with White's move";
    return start;
  }
  start.position = *read.position;
  const Position standard = PositionOfBoard(StartPositionBoard());
  start.setUp = !(start.position.board == standard.board &&
                  start.position.castling == standard.castling && start.position.enPassant == 0);
  return start;
}

bool IsBlankOrTab(char c) { return c == ' ' || c == '\t'; }

}  // namespace

std::string AnnotationTextOfComment(std::string_view comment) {
  std::string joined;
  joined.reserve(comment.size());
  for (size_t i = 0; i < comment.size(); ++i) {
    const char c = comment[i];
    if (c == '\r' || c == '\n') {
      while (!joined.empty() && IsBlankOrTab(joined.back())) joined.pop_back();
      if (c == '\r' && i + 1 < comment.size() && comment[i + 1] == '\n') ++i;
      while (i + 1 < comment.size() && IsBlankOrTab(comment[i + 1])) ++i;
      joined += ' ';
    } else {
      joined += c == '\t' ? ' ' : c;
    }
  }
  std::string text = trimRight(trimLeft(PgnToCp437(joined)));
  if (text.size() > kAnnotationTextLimit) text = trimRight(text.substr(0, kAnnotationTextLimit));
  return text;
}

ImportedGame ImportGame(const PgnGame& pgn, const ImportSettings& settings) {
  ImportedGame imported;
  const ImportVerdict verdict = ImportGameInto(pgn, settings, imported.game);
  imported.ok = verdict.ok;
  imported.reason = verdict.reason;
  imported.line = verdict.line;
  return imported;
}

ImportVerdict ImportGameInto(const PgnGame& pgn, const ImportSettings& settings, GameRecord& game) {
  Empty(game);
  if (!pgn.fault.empty()) return Refused(pgn.fault, pgn.faultLine);
  if (pgn.moves > kImportedMoveLimit)
    return Refused("it has " + std::to_string(pgn.moves) + " half-moves, more than the " +
                       std::to_string(kImportedMoveLimit) + " a game file holds",
                   pgn.firstLine);
  const Start start = StartOfTags(pgn);
  if (!start.error.empty()) return Refused(start.error, pgn.firstLine);

  if (AllAscii(pgn.tags)) {
    HeadingsOfTags(pgn.tags, settings.owner, pgn.termination, game);
  } else {
    std::vector<PgnTag> tags = pgn.tags;
    for (PgnTag& tag : tags) tag.value = PgnToCp437(tag.value);
    HeadingsOfTags(tags, settings.owner, pgn.termination, game);
  }

  std::vector<std::string> annotations;
  if (start.setUp) annotations.push_back(InitAnnotation(start.position.board));
  Position position = start.position;
  int ply = 1;
  for (const PgnElement& element : pgn.movetext) {
    if (element.kind == PgnElement::Kind::kComment) {
      std::string text = AnnotationTextOfComment(element.text);
      if (text.empty()) continue;
      if (const FenRead fen = ParseFen(text); fen.position) {
        text = BoardAnnotation(fen.position->board);
      } else if ((annotations.empty() && text.starts_with(kInitMark)) ||
                 text.starts_with(kBoardText)) {
        // Kept apart from the marks of the two kinds of annotation that carry a position.
        text.insert(0, 1, ' ');
      }
      annotations.push_back(AnnotationPrefix(ply) + text);
      continue;
    }
    const auto label = [&] { return MoveLabel(ply, start.position.fullmoveNumber, element.text); };
    std::string entry = element.text;
    Board board = position.board;
    const MoveState move = ProcessMove(board, entry, ply, settings.translation, nullptr);
    ChessMove chess;
    bool legal = move.ok();
    if (legal) {
      ApplyMove(board, move);
      chess = ChessMoveOf(move, position.board, board);
      legal = ChessAllowsRulesMove(position, chess);
    }
    if (!legal) return Refused("move " + label() + " is not a legal move", element.line);
    // What is stored is the move as SAN writes it (without marks, hints or check signs
    // that are not the SAN's), in the translation.
    const std::string san = SanOf(position, chess);
    if (san != element.text) {
      entry = san;
      Board again = position.board;
      const MoveState stored = ProcessMove(again, entry, ply, settings.translation, nullptr);
      if (stored.ok()) ApplyMove(again, stored);
      if (!stored.ok() || !(again == board))
        return Refused("move " + label() + " cannot be stored as \"" + san + "\"", element.line);
    }
    if (entry != san) {
      // The text stored in the translation must name the same move when it is replayed.
      Board again = position.board;
      std::string text = entry;
      const MoveState replayed = ProcessMove(again, text, ply, kNone, nullptr, true);
      if (replayed.ok()) ApplyMove(again, replayed);
      if (!replayed.ok() || !(again == board))
        return Refused("move " + label() + " cannot be stored in " + settings.translation +
                           " as \"" + entry + "\"",
                       element.line);
    }
    RecordMove(position, chess, board);
    game.moves[static_cast<size_t>(ply)] = std::move(entry);
    ++ply;
  }
  if (static_cast<int>(annotations.size()) > kAnnotationCapacity)
    return Refused("it has " + std::to_string(annotations.size()) +
                       (start.setUp ? " annotations with its starting position" : " comments") +
                       ", more than the " + std::to_string(kAnnotationCapacity) +
                       " a game file holds",
                   pgn.firstLine);

  game.moves[static_cast<size_t>(ply)] = game.headings[7] == "?" ? "" : "Stop";
  game.moveCount = ply;
  game.ply = ply;
  game.annotationCount = static_cast<int>(annotations.size());
  for (size_t i = 0; i < annotations.size(); ++i) game.annotations[i + 1] = annotations[i];
  game.annotationPointer = game.annotationCount + 1;
  game.board = position.board;
  if (settings.openings != nullptr)
    if (const Opening* opening = OpeningForHeading(*settings.openings, game))
      game.headings[5] = HeadingTextOf(*opening);
  return {true, "", 0};
}

}  // namespace mdx
