#include "game/game_file.h"

#include <algorithm>

#include "base/text.h"
#include "ui/pc/dos.h"
#include "ui/pc/error.h"

namespace mdx {

namespace {

constexpr int kErrorOverflow = 6;
constexpr int kErrorSubscript = 9;
constexpr int kErrorTypeMismatch = 13;
constexpr int kErrorPastEnd = 62;

constexpr int kHeadingLines = 8;
constexpr int kBoardSquares = 64;

// The lines of a file one at a time, numbered from 1. A line ends at LF; a CR before it
// belongs to the line end. A last line without a line end still counts.
class LineReader {
 public:
  explicit LineReader(std::string_view bytes) : bytes_(bytes) {}

  std::string_view next() {
    ++line_;
    if (pos_ >= bytes_.size()) RaiseError(kErrorPastEnd, line_);
    size_t end = bytes_.find('\n', pos_);
    if (end == std::string_view::npos) end = bytes_.size();
    std::string_view text = bytes_.substr(pos_, end - pos_);
    pos_ = end + 1;
    if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
    return text;
  }

  int line() const { return line_; }

 private:
  std::string_view bytes_;
  size_t pos_ = 0;
  int line_ = 0;
};

std::string_view SkipBlanks(std::string_view text) {
  size_t start = text.find_first_not_of(' ');
  return start == std::string_view::npos ? std::string_view() : text.substr(start);
}

// The first number of a number line: blanks skipped, the number ends at a blank, a comma
// or the line end, the rest of the line is dropped. It must fit a 16-bit counter.
int ReadNumber(LineReader& reader) {
  std::string_view item = SkipBlanks(reader.next());
  item = item.substr(0, std::min(item.find_first_of(" ,"), item.size()));
  bool negative = false;
  if (!item.empty() && (item[0] == '-' || item[0] == '+')) {
    negative = item[0] == '-';
    item.remove_prefix(1);
  }
  if (item.empty()) RaiseError(kErrorTypeMismatch, reader.line());
  long value = 0;
  for (char c : item) {
    if (c < '0' || c > '9') RaiseError(kErrorTypeMismatch, reader.line());
    value = value * 10 + (c - '0');
    if (value > 32768) RaiseError(kErrorOverflow, reader.line());
  }
  if (negative) value = -value;
  if (value > 32767) RaiseError(kErrorOverflow, reader.line());
  return static_cast<int>(value);
}

// A counter that would index outside its list fails like a subscript out of range.
void CheckRange(int value, int low, int high, int line) {
  if (value < low || value > high) RaiseError(kErrorSubscript, line);
}

// A board line is one item: blanks skipped, ending at a comma or the line end.
SquareCode ReadSquare(LineReader& reader) {
  std::string_view item = SkipBlanks(reader.next());
  return item.empty() || item[0] == ',' ? kEmpty : item[0];
}

// The two counts that say how many lines follow; 0 or below means none.
void CheckCounts(const GameRecord& game) {
  if (game.annotationCount > kAnnotationCapacity) RaiseError(kErrorSubscript, kAnnotationCountLine);
  if (game.moveCount > kMoveCapacity) RaiseError(kErrorSubscript, kMoveCountLine);
}

void AppendLine(std::string& out, std::string_view text) {
  out.append(text);
  out.append("\r\n");
}

}  // namespace

GameRecord ParseGameFile(std::string_view bytes) {
  LineReader reader(bytes);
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
  std::string bytes = FormatGameFile(game);
  dos.fileSystem().replaceFile(dos.resolve(path), bytes);
}

}  // namespace mdx
