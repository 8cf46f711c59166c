/*
 * Converts a game record to and from its line-based text, and wraps both directions with file
 * access. The format has no labels, so parsing and formatting must handle the same fields in the
 * same order; a change to one needs the same change in the other. The two counts decide how many
 * lines belong to each list, and are therefore checked before either list is touched.
 */
#include "game/game_file.h"

#include <algorithm>

#include "base/text.h"
#include "ui/pc/dos.h"
#include "ui/pc/error.h"
#include "ui/pc/text_lines.h"

namespace mdx {

namespace {

constexpr int kHeadingLines = 8;
constexpr int kBoardSquares = 64;

std::string_view SkipBlanks(std::string_view text) {
  size_t start = text.find_first_not_of(' ');
  return start == std::string_view::npos ? std::string_view() : text.substr(start);
}

// The first number of a number line, as a 16-bit counter.
int ReadNumber(TextLineReader& reader) {
  const std::string_view line = reader.next();
  const long value = ParseNumberLine(line, reader.line());
  // The limits are those of a signed 16-bit integer: 32767 passes and 32768 raises an overflow,
  // although the long could hold it.
  if (value < -32768 || value > 32767) RaiseError(kErrorOverflow, reader.line());
  return static_cast<int>(value);
}

// A counter that would index outside its list fails like a subscript out of range.
void CheckRange(int value, int low, int high, int line) {
  if (value < low || value > high) RaiseError(kErrorSubscriptOutOfRange, line);
}

// A board line is one item: blanks skipped, ending at a comma or the line end.
SquareCode ReadSquare(TextLineReader& reader) {
  // A line "  N,x" gives N; a line of blanks alone, or one starting with a comma, gives an empty
  // square.
  std::string_view item = SkipBlanks(reader.next());
  return item.empty() || item[0] == ',' ? kEmpty : item[0];
}

// The two counts that say how many lines follow; 0 or below means none.
void CheckCounts(const GameRecord& game) {
  // Only the upper limits matter here: a negative count runs the 1..count loops zero times and
  // indexes nothing.
  if (game.annotationCount > kAnnotationCapacity)
    RaiseError(kErrorSubscriptOutOfRange, kAnnotationCountLine);
  if (game.moveCount > kMoveCapacity) RaiseError(kErrorSubscriptOutOfRange, kMoveCountLine);
}

void AppendLine(std::string& out, std::string_view text) {
  out.append(text);
  out.append("\r\n");
}

}  // namespace

GameRecord ParseGameFile(std::string_view bytes) {
  TextLineReader reader(bytes);
  GameRecord game;
  for (int i = 1; i <= kHeadingLines; ++i) game.headings[i] = reader.next();
  game.ownerName = reader.next();

  game.annotationCount = ReadNumber(reader);
  game.moveCount = ReadNumber(reader);
  game.annotationPointer = ReadNumber(reader);
  game.ply = ReadNumber(reader);
  CheckCounts(game);
  CheckRange(game.annotationPointer, 0, kAnnotationCapacity + 1, kAnnotationPointerLine);
  CheckRange(game.ply, 0, kMoveCapacity, kPlyLine);

  // The count also sets where the moves begin: if it is one too high, the first move is read as an
  // annotation and everything after it shifts.
  for (int i = 1; i <= game.annotationCount; ++i) game.annotations[i] = reader.next();
  for (int i = 1; i <= game.moveCount; ++i) game.moves[i] = reader.next();
  for (int i = 1; i <= kBoardSquares; ++i) game.board[i] = ReadSquare(reader);
  return game;
}

std::string FormatGameFile(const GameRecord& game) {
  CheckCounts(game);
  std::string out;
  out.reserve(4096);
  for (int i = 1; i <= kHeadingLines; ++i) AppendLine(out, game.headings[i]);
  AppendLine(out, game.ownerName);
  // This order matches the line constants 10 to 13 that the range errors report.
  for (int counter : {game.annotationCount, game.moveCount, game.annotationPointer, game.ply})
    AppendLine(out, numberText(counter));
  for (int i = 1; i <= game.annotationCount; ++i) AppendLine(out, game.annotations[i]);
  for (int i = 1; i <= game.moveCount; ++i) AppendLine(out, game.moves[i]);
  for (int i = 1; i <= kBoardSquares; ++i) AppendLine(out, std::string(1, game.board[i]));
  return out;
}

GameRecord ReadGameFile(Dos& dos, const std::string& path) {
  return ParseGameFile(dos.fileSystem().readFile(dos.resolve(path)));
}

void WriteGameFile(Dos& dos, const std::string& path, const GameRecord& game) {
  // The bytes are complete before the file system is called, so a count that fails its check
  // leaves the old file untouched.
  std::string bytes = FormatGameFile(game);
  dos.fileSystem().replaceFile(dos.resolve(path), bytes);
}

}  // namespace mdx
