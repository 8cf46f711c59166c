#include "pgn/game_import.h"

#include <algorithm>
#include <vector>

#include "base/text.h"
#include "game/annotation.h"
#include "game/kept_tags.h"
#include "game/stored_game.h"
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

ImportVerdict Refused(std::string reason, int line) {
  return {false, std::move(reason), line, {}, ""};
}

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

// Lets a game with plain ASCII tags skip the copy made for conversion to code page 437. The cast
// matters where char is signed, since such bytes would compare as negative.
bool AllAscii(const std::vector<PgnTag>& tags) {
  for (const PgnTag& tag : tags)
    for (char c : tag.value)
      if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

// "12. Nf3" or "12... Nf6" for the half-move at ply of a game whose first move has the
// number firstNumber.
std::string MoveLabel(int ply, int firstNumber, std::string_view text) {
  // Relies on White moving first, so that odd plies are White's: ply 12 with firstNumber 1 gives 1
  // + 11 / 2 = 6 and the label "6... ".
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
  const Position standard = PositionOfBoard(StartPositionBoard());
  Start start{standard, false, ""};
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
  start.setUp = !(start.position == standard);
  return start;
}

// The Variant tag's value when it names a game other than standard chess, else "".
std::string OtherVariant(const PgnGame& pgn) {
  const std::string* variant = pgn.tag("Variant");
  if (variant == nullptr) return "";
  const std::string value = trimRight(trimLeft(*variant));
  const std::string name = lowerCase(value);
  if (name.empty() || name == "standard" || name == "chess" || name == "normal" ||
      name == "classical" || name == "orthodox" || name == "from position")
    return "";
  return value;
}

// A move as other programs write it, in the form the editor's rules read: castling with
// small letters or zeros as "O-O", a promotion without "=" ("a8Q") with it.
std::string NormalMoveText(const std::string& text) {
  std::string move = text;
  const size_t marks = move.find_first_of("+#");
  const std::string tail = marks == std::string::npos ? "" : move.substr(marks);
  if (marks != std::string::npos) move.resize(marks);
  if (move == "o-o" || move == "0-0") return "O-O" + tail;
  if (move == "o-o-o" || move == "0-0-0") return "O-O-O" + tail;
  const size_t n = move.size();
  if (n >= 3 && move[0] >= 'a' && move[0] <= 'h' && (move[n - 2] == '8' || move[n - 2] == '1') &&
      std::string_view("QRBN").find(move[n - 1]) != std::string_view::npos &&
      move.find('=') == std::string::npos)
    move.insert(n - 1, 1, '=');
  return move + tail;
}

// The tags the headings do not give back as they stand (values in code page 437), for
// the kept tags: the last value of each name; unknown values ("?", ""), the tags of the
// starting position and the Result (which the headings hold, or the moves give) left out.
// Those of the Seven Tag Roster come first, in its order, as export writes them.
std::vector<PgnTag> TagsNotInHeadings(const std::vector<PgnTag>& tags, const GameRecord& game) {
  static constexpr std::string_view kRoster[] = {"Event", "Site",  "Date",  "Round",
                                                 "White", "Black", "Result"};
  const std::vector<PgnTag> given = TagsOfHeadings(game);
  std::vector<PgnTag> roster, others;
  for (size_t i = 0; i < tags.size(); ++i) {
    const PgnTag& tag = tags[i];
    bool later = false;
    for (size_t k = i + 1; k < tags.size() && !later; ++k) later = tags[k].name == tag.name;
    if (later || tag.name == "FEN" || tag.name == "SetUp" || tag.name == "Result") continue;
    const std::string value = trimRight(trimLeft(tag.value));
    if (value.empty() || value == "?" || value == "????.??.??") continue;
    bool same = false;
    for (const PgnTag& g : given) same = same || (g.name == tag.name && g.value == value);
    if (same) continue;
    const bool inRoster =
        std::find(std::begin(kRoster), std::end(kRoster), tag.name) != std::end(kRoster);
    (inRoster ? roster : others).push_back({tag.name, value});
  }
  std::stable_sort(roster.begin(), roster.end(), [](const PgnTag& a, const PgnTag& b) {
    const auto at = [](const std::string& name) {
      return std::find(std::begin(kRoster), std::end(kRoster), name) - std::begin(kRoster);
    };
    return at(a.name) < at(b.name);
  });
  roster.insert(roster.end(), others.begin(), others.end());
  return roster;
}

struct Comment {
  int ply;
  std::string text;
  bool board;
};

// The comments as annotations, no more than room: past it, a comment is joined to the one
// before it at the same ply (when the two fit one annotation), then dropped from the end.
std::vector<std::string> AnnotationsOf(std::vector<Comment> comments, size_t room,
                                       ImportChanges& changes) {
  if (comments.size() > room) {
    std::vector<Comment> joined;
    size_t over = comments.size() - room;
    for (Comment& comment : comments) {
      if (over > 0 && !joined.empty() && joined.back().ply == comment.ply && !comment.board &&
          !joined.back().board &&
          joined.back().text.size() + 1 + comment.text.size() <= kAnnotationTextLimit) {
        joined.back().text += " " + comment.text;
        ++changes.joinedComments;
        --over;
        continue;
      }
      joined.push_back(std::move(comment));
    }
    comments = std::move(joined);
  }
  if (comments.size() > room) {
    changes.droppedComments += static_cast<long>(comments.size() - room);
    comments.resize(room);
  }
  std::vector<std::string> annotations;
  annotations.reserve(comments.size());
  for (const Comment& comment : comments)
    annotations.push_back(AnnotationPrefix(comment.ply) + comment.text);
  return annotations;
}

bool IsBlankOrTab(char c) { return c == ' ' || c == '\t'; }

// Whether a piece move that names no from-square ("Nd7", "Rxe1+") could be made by more
// than one piece by the rules of chess: the SAN then needs the file or rank.
bool Ambiguous(const Position& position, std::string_view text) {
  if (text.size() < 3) return false;
  const size_t kind = std::string_view("RNBQ").find(text[0]);
  if (kind == std::string_view::npos) return false;
  std::string_view rest = text.substr(1);
  while (!rest.empty() && (rest.back() == '+' || rest.back() == '#')) rest.remove_suffix(1);
  if (rest.starts_with('x')) rest.remove_prefix(1);
  if (rest.size() != 2 || rest[0] < 'a' || rest[0] > 'h' || rest[1] < '1' || rest[1] > '8')
    return false;
  const int to = (rest[1] - '1') * 8 + (rest[0] - 'a') + 1;
  const SquareCode piece = PieceCode(position.sideToMove, static_cast<int>(kind) + kRook);
  int movers = 0;
  for (int from = 1; from <= 64; ++from)
    if (position.board[from] == piece && IsLegal(position, ChessMove{from, to, 0})) ++movers;
  return movers > 1;
}

}  // namespace

ImportChanges& ImportChanges::operator+=(const ImportChanges& other) {
  characters += other.characters;
  cutComments += other.cutComments;
  cutTags += other.cutTags;
  joinedComments += other.joinedComments;
  droppedComments += other.droppedComments;
  droppedTags += other.droppedTags;
  return *this;
}

std::string AnnotationTextOfComment(std::string_view comment, ImportChanges* changes) {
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
  long changed = 0;
  std::string text = trimRight(trimLeft(PgnToCp437(joined, &changed)));
  if (text.size() > kAnnotationTextLimit) {
    text = trimRight(text.substr(0, kAnnotationTextLimit));
    if (changes != nullptr) ++changes->cutComments;
  }
  if (changes != nullptr) changes->characters += changed;
  return text;
}

ImportedGame ImportGame(const PgnGame& pgn, const ImportSettings& settings) {
  ImportedGame imported;
  const ImportVerdict verdict = ImportGameInto(pgn, settings, imported.game);
  imported.ok = verdict.ok;
  imported.reason = verdict.reason;
  imported.line = verdict.line;
  imported.changes = verdict.changes;
  imported.warning = verdict.warning;
  return imported;
}

ImportVerdict ImportGameInto(const PgnGame& pgn, const ImportSettings& settings, GameRecord& game) {
  Empty(game);
  if (const std::string variant = OtherVariant(pgn); !variant.empty())
    return Refused("it is a game of " + PgnToCp437(variant) + ", not of standard chess",
                   pgn.firstLine);
  if (pgn.fault.empty() && pgn.moves > kImportedMoveLimit)
    return Refused("it has " + std::to_string(pgn.moves) + " half-moves, more than the " +
                       std::to_string(kImportedMoveLimit) + " a game file holds",
                   pgn.firstLine);
  const Start start = StartOfTags(pgn);
  if (!start.error.empty()) return Refused(start.error, pgn.firstLine);

  ImportVerdict verdict{true, "", 0, {}, ""};
  ImportChanges& changes = verdict.changes;
  changes.cutTags = pgn.cutTags;
  changes.cutComments = pgn.cutComments;
  std::vector<PgnTag> tags;
  if (AllAscii(pgn.tags)) {
    tags = pgn.tags;
  } else {
    tags = pgn.tags;
    for (PgnTag& tag : tags) tag.value = PgnToCp437(tag.value, &changes.characters);
  }
  HeadingsOfTags(tags, settings.owner, pgn.termination, game);
  std::vector<PgnTag> keptTags = TagsNotInHeadings(tags, game);
  // What the InitAnnotation's board does not say of a set-up (castling rights, en passant
  // square, counters) goes first, where it is never dropped.
  if (start.setUp && !(start.position == PositionOfBoard(start.position.board)))
    keptTags.insert(keptTags.begin(), PgnTag{"FEN", FenOf(start.position)});
  const KeptTags kept = KeptTagsAnnotation(keptTags);
  changes.droppedTags = kept.dropped;

  // The comments as they stand; made annotations once their number is known.
  std::vector<Comment> comments;
  Position position = start.position;
  int ply = 1;
  bool mated = false;  // the last move so far gives checkmate
  for (const PgnElement& element : pgn.movetext) {
    // A fault of the PGN before this point is the first one.
    if (!pgn.fault.empty() && element.line > pgn.faultLine) break;
    if (element.kind == PgnElement::Kind::kComment) {
      std::string text = AnnotationTextOfComment(element.text, &changes);
      if (text.empty()) continue;
      bool board = false;
      if (const FenRead fen = ParseFen(text); fen.position) {
        // A board only where export writes the same FEN again.
        board = BoardAnnotationFen(fen.position->board, position) == text;
        if (board) text = BoardAnnotation(fen.position->board);
      }
      if (!board && ((comments.empty() && !start.setUp && text.starts_with(kInitMark)) ||
                     text.starts_with(kBoardText))) {
        // Kept apart from the marks of the two kinds of annotation that carry a position.
        text.insert(0, 1, ' ');
      }
      comments.push_back({ply, std::move(text), board});
      continue;
    }
    const auto label = [&] { return MoveLabel(ply, start.position.fullmoveNumber, element.text); };
    if (element.text == "--")
      return Refused("move " + label() + " is a null move, which a game file cannot hold",
                     element.line);
    std::string entry = NormalMoveText(element.text);
    Board board = position.board;
    const MoveState move = ProcessMove(board, entry, ply, settings.translation, nullptr);
    ChessMove chess;
    bool legal = move.ok();
    if (legal) {
      ApplyMove(board, move);
      chess = ChessMoveOf(move, position.board, board);
      legal = ChessAllowsRulesMove(position, chess);
    }
    if (!legal)
      return Refused(
          "move " + label() +
              (Ambiguous(position, element.text) ? " is ambiguous" : " is not a legal move"),
          element.line);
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
    mated = san.ends_with('#');
    RecordMove(position, chess, board);
    game.moves[static_cast<size_t>(ply)] = std::move(entry);
    ++ply;
  }
  if (!pgn.fault.empty()) return Refused(pgn.fault, pgn.faultLine);

  // The starting position first and the kept tags last; the comments between.
  std::vector<std::string> annotations;
  if (start.setUp) annotations.push_back(InitAnnotation(start.position.board));
  const size_t room = kAnnotationCapacity - annotations.size() - (kept.annotation.empty() ? 0 : 1);
  for (std::string& annotation : AnnotationsOf(std::move(comments), room, changes))
    annotations.push_back(std::move(annotation));
  if (!kept.annotation.empty()) annotations.push_back(kept.annotation);

  // Results that contradict each other or the checkmate, as pgn-extract warns of them.
  const std::string* result = pgn.tag("Result");
  const std::string tagged = result != nullptr ? trimRight(trimLeft(*result)) : "";
  const bool tagIsResult =
      tagged == "1-0" || tagged == "0-1" || tagged == "1/2-1/2" || tagged == "*";
  if (tagIsResult && !pgn.termination.empty() && tagged != pgn.termination)
    verdict.warning = "the Result tag says " + tagged + " but the moves end in " + pgn.termination +
                      "; the tag is kept";
  if (!tagIsResult && !tagged.empty() && tagged != "?") ++changes.droppedTags;  // unreadable
  const std::string& stated = tagIsResult ? tagged : pgn.termination;
  const std::string mate = position.sideToMove == 1 ? "1-0" : "0-1";
  if (mated && verdict.warning.empty() && !stated.empty() && stated != mate)
    verdict.warning = "the game ends in checkmate, but its result is " + stated;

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
  return verdict;
}

}  // namespace mdx
