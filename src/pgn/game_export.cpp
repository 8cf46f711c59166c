/*
 * Builds the PGN of one stored game in a single pass: tag lines, a blank line, then the movetext.
 * The replay supplies both the SAN of each move and the position before it, and the annotations,
 * sorted by ply, are merged in ahead of the move they stand at. A comment is therefore worked out
 * against the board of that moment. The pass stops at the end of the moves or at the first entry
 * that is refused, which is noted in the result.
 */
#include "pgn/game_export.h"

#include <algorithm>
#include <vector>

#include "game/annotation.h"
#include "game/stored_game.h"
#include "pgn/heading_tags.h"
#include "pgn/pgn_text.h"
#include "pgn/pgn_writer.h"
#include "rules/fen.h"

namespace mdx {

namespace {

constexpr size_t kPrefixLength = 5;  // " 12 :"
constexpr std::string_view kBoardMark = ":Board = ";
constexpr size_t kBoardMarkAt = 4;  // characters 5 to 13
// The mark starts on the colon that ends the prefix, at index 4, and is 9 characters long, so the
// board text starts at 4 + 9 = 13.
constexpr size_t kBoardAt = 13;

// The annotation is pointed to, not copied, so a note is valid only as long as the game record it
// came from.
struct Note {
  int ply;
  const std::string* annotation;
};

bool IsBoardAnnotation(std::string_view annotation) {
  // The length is tested first because substr throws when its start lies past the end.
  return annotation.size() >= kBoardMarkAt + kBoardMark.size() &&
         annotation.substr(kBoardMarkAt, kBoardMark.size()) == kBoardMark;
}

// The annotations other than the InitAnnotation, in the order of their plies (0 and
// below stand before the first move).
std::vector<Note> NotesOf(const GameRecord& game) {
  std::vector<Note> notes;
  // The stored count is capped so that the loop stays inside the array, whose entries are used
  // from 1.
  const int count = std::min(game.annotationCount, kAnnotationCapacity);
  for (int i = HasInitAnnotation(game) ? 2 : 1; i <= count; ++i) {
    const std::string& annotation = game.annotations[static_cast<size_t>(i)];
    notes.push_back({std::max(1, AnnotationPly(annotation)), &annotation});
  }
  // Stable, so that several annotations at one ply keep their stored order.
  std::stable_sort(notes.begin(), notes.end(),
                   [](const Note& a, const Note& b) { return a.ply < b.ply; });
  return notes;
}

// The comment of an annotation standing at ply, where the game's position is position.
std::string CommentOf(const std::string& annotation, int ply, const Position& position) {
  if (IsBoardAnnotation(annotation)) {
    Board board;
    BoardFromString(board, std::string_view(annotation).substr(kBoardAt));
    // When the boards agree, the game's own position also gives castling rights, en passant square
    // and counters. Any other board has only the side and move number that follow from the ply: 6
    // gives Black and move 3, 7 gives White and move 4.
    if (board == position.board) return FenOf(position);
    Position shown = PositionOfBoard(board, (ply - 1) % 2);
    shown.fullmoveNumber = (ply + 1) / 2;
    return FenOf(shown);
  }
  // An annotation with nothing after its prefix gives an empty text, which ExportGame skips.
  if (annotation.size() <= kPrefixLength) return "";
  return Cp437ToPgn(std::string_view(annotation).substr(kPrefixLength));
}

}  // namespace

ExportedGame ExportGame(const GameRecord& game) {
  ExportedGame exported;
  std::vector<PgnTag> tags = TagsOfHeadings(game);
  // Converted before SetUp and FEN are added, so only the heading values pass through the code
  // page.
  for (PgnTag& tag : tags) tag.value = Cp437ToPgn(tag.value);
  if (HasInitAnnotation(game)) {
    tags.push_back({"SetUp", "1"});
    tags.push_back({"FEN", FenOf(StartingPosition(game))});
  }
  for (const PgnTag& tag : tags) exported.text += TagPairLine(tag);
  exported.text += '\n';

  const std::vector<Note> notes = NotesOf(game);
  size_t nextNote = 0;
  MovetextWriter movetext;
  bool commentBefore = false;
  const auto notesUpTo = [&](int ply, const Position& position) {
    // nextNote only moves forward across the calls, so no note is written twice.
    for (; nextNote < notes.size() && notes[nextNote].ply <= ply; ++nextNote) {
      const Note& note = notes[nextNote];
      const std::string comment = CommentOf(*note.annotation, std::max(note.ply, 1), position);
      if (comment.empty()) continue;
      movetext.comment(comment);
      commentBefore = true;
    }
  };

  StoredGameReplay replay(game);
  for (;;) {
    const int ply = replay.ply();
    // Has to come before replay.next, which moves the position on.
    notesUpTo(ply, replay.position());
    // A copy, because the move number and side are needed after the replay has stepped past them.
    const Position before = replay.position();
    const StoredGameReplay::Result step = replay.next(true);
    if (step.step == StoredGameReplay::Step::kEnd) break;
    // A move the replay accepts but standard chess does not allow ends the game here too.
    if (step.step == StoredGameReplay::Step::kUnreadable || !step.standardChess) {
      exported.faultPly = ply;
      exported.faultEntry = game.moves[static_cast<size_t>(ply)];
      exported.reason = step.step == StoredGameReplay::Step::kUnreadable
                            ? "cannot be read as a move"
                            : "is not a legal move by the rules of chess";
      break;
    }
    const std::string number = std::to_string(before.fullmoveNumber);
    // White's moves carry a number, Black's only after a comment or at the start: "12. Nf3 Nf6",
    // but "12. Nf3 {text} 12... Nf6".
    if (before.sideToMove == 0)
      movetext.word(number + ".");
    else if (commentBefore || ply == 1)
      movetext.word(number + "...");
    movetext.word(step.san);
    commentBefore = false;
    ++exported.halfMoves;
  }
  // What stands after the last move; past the end of a game cut short nothing more.
  notesUpTo(exported.faultPly != 0 ? replay.ply() : kMoveCapacity + kAnnotationCapacity,
            replay.position());
  // The closing word is taken from the Result tag, so the two agree.
  for (const PgnTag& tag : tags)
    if (tag.name == "Result") movetext.word(tag.value);
  exported.text += movetext.finish();
  exported.text += '\n';
  return exported;
}

}  // namespace mdx
