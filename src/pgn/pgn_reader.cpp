/*
 * Cuts a PGN stream into games, one for each call of next(), without checking the moves against
 * the rules of chess. Bytes pass through a buffer that fill() extends and trims, while pos_, line_
 * and lineStart_ move on together so that faults can name their line. A fault does not end the
 * reading: the first one is noted in the game and the scan goes on. Once stopped_ is set, later
 * calls return false. The state at a game's start is noted in text_, with its bytes unless it grew
 * too long, and the GameText constructor reads from such a record.
 */
#include "pgn/pgn_reader.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace mdx {

namespace {

// Ends the text between games, in movetext, in comments and in junk, but inside a tag value it is
// kept as a character.
constexpr int kCtrlZ = 0x1A;
constexpr size_t kChunk = 1 << 16;
// Enough of a line to see whether it is a whole tag pair.
constexpr size_t kTagLineLookahead = PgnReader::kMaxTagBytes + 64;
constexpr size_t kMaxSymbol = 64;
constexpr size_t kJunkExcerpt = 40;

// These tests take the int that peek() gives, and -1, for no byte, is in none of the classes, so a
// loop that runs while one of them holds stops there as well.
bool IsBlank(int c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f'; }
bool IsLineEnd(int c) { return c == '\n' || c == '\r'; }
// A byte no text file holds: a control character other than tab, line ends and form feed.
bool IsControl(int c) { return (c >= 0 && c < 32 && !IsBlank(c) && !IsLineEnd(c)) || c == 127; }
constexpr bool IsLetter(int c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
constexpr bool IsDigit(int c) { return c >= '0' && c <= '9'; }
constexpr bool IsSymbolStart(int c) { return IsLetter(c) || IsDigit(c); }
// Worked out at compile time, so that readSymbol() needs one lookup a byte. The "/" lets "1/2-1/2"
// come in as one symbol, the "-" does so for "O-O" and "1-0".
constexpr std::array<bool, 256> kSymbolChars = [] {
  std::array<bool, 256> table{};
  for (int c = 0; c < 256; ++c)
    table[static_cast<size_t>(c)] = IsSymbolStart(c) || c == '_' || c == '+' || c == '#' ||
                                    c == '=' || c == ':' || c == '-' || c == '/';
  return table;
}();
bool IsSymbolChar(int c) { return c >= 0 && kSymbolChars[static_cast<size_t>(c)]; }
bool IsTagNameChar(int c) { return IsSymbolStart(c) || c == '_'; }

bool AllDigits(std::string_view text) {
  for (char c : text)
    if (!IsDigit(c)) return false;
  return !text.empty();
}

bool IsTermination(std::string_view text) {
  return text == "1-0" || text == "0-1" || text == "1/2-1/2";
}

// Whether a word can begin a game's moves: castling, a piece letter with a square, a
// pawn's file with a rank or a capture.
bool IsMoveShaped(std::string_view word) {
  if (word.starts_with("O-O") || word.starts_with("0-0")) return true;
  if (word.size() < 2) return false;
  const char c = word[0];
  if (c >= 'a' && c <= 'h') return (word[1] >= '1' && word[1] <= '8') || word[1] == 'x';
  if (std::string_view("KQRBNP").find(c) == std::string_view::npos) return false;
  bool file = false, rank = false;
  // The letters and digits may stand anywhere after the piece: "Nbd7" has a file and a rank and
  // passes, "Notes" has no rank and fails.
  for (char d : word.substr(1)) {
    file = file || (d >= 'a' && d <= 'h');
    rank = rank || (d >= '1' && d <= '8');
  }
  return file && rank;
}

std::string ByteName(int c) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%02X", static_cast<unsigned>(c));
  return text;
}

}  // namespace

// Of several tags with one name the last is found. The pointer leads into tags, so it is good only
// until they change.
const std::string* PgnGame::tag(std::string_view name) const {
  const std::string* found = nullptr;
  for (const PgnTag& t : tags)
    if (t.name == name) found = &t.value;
  return found;
}

PgnReader::PgnReader(std::istream& in) : in_(&in) { skipByteOrderMark(); }

// With eof_ set from the start, fill() returns at once and the null in_ is not touched. Line, line
// start and game count carry on from the record, so that faults and the game's number come out as
// they would in the full input.
PgnReader::PgnReader(const GameText& text)
    : in_(nullptr),
      buffer_(text.bytes),
      eof_(true),
      line_(text.line),
      lineStart_(text.lineStart),
      games_(text.gamesBefore) {}

bool PgnReader::skipByteOrderMark() {
  if (peek() != 0xEF || peek(1) != 0xBB || peek(2) != 0xBF) return false;
  pos_ += 3;  // the line start stays as it was: the mark is no text
  return true;
}

void PgnReader::skipCommand(PgnGame& game, bool keep) {
  get();  // [
  // Stops in front of a "}", so that a command without its "]" does not swallow the end of the
  // comment, and in front of a control byte, which readComment() then reports.
  for (int c = peek(); c >= 0 && c != '}' && !IsControl(c); c = peek()) {
    get();
    if (c == ']') break;
  }
  if (keep) {
    ++game.commands;
    ++commands_;
  }
}

void PgnReader::fill(size_t wanted) {
  if (eof_ || buffer_.size() - pos_ >= wanted) return;
  // The bytes of the game being read stay, up to kMaxKeptBytes.
  if (keepFrom_ != std::string::npos && pos_ - keepFrom_ > kMaxKeptBytes)
    keepFrom_ = std::string::npos;
  // npos is the largest size_t, so without a kept game everything before pos_ goes. Otherwise the
  // cut is at the start of the game: pos_ 70000 and keepFrom_ 50000 drop 50000 bytes and become
  // 20000 and 0. Pointers into the buffer do not survive this.
  const size_t drop = std::min(pos_, keepFrom_);
  if (drop > 0) {
    buffer_.erase(0, drop);
    pos_ -= drop;
    if (keepFrom_ != std::string::npos) keepFrom_ -= drop;
  }
  while (!eof_ && buffer_.size() < wanted) {
    char chunk[kChunk];
    in_->read(chunk, static_cast<std::streamsize>(kChunk));
    const auto got = static_cast<size_t>(in_->gcount());
    buffer_.append(chunk, got);
    if (got == 0) eof_ = true;
  }
}

int PgnReader::peekSlow(size_t ahead) {
  fill(ahead + 1);
  // The cast keeps bytes from 0x80 up positive, so that 0xFF is not taken for the -1 that means no
  // byte.
  return pos_ + ahead < buffer_.size() ? static_cast<unsigned char>(buffer_[pos_ + ahead]) : -1;
}

void PgnReader::lineEnd(int c) {
  if (c == '\n') {
    ++line_;
    lineStart_ = true;
  } else {
    // CR LF counts once, at its LF; a lone CR ends a line by itself.
    lineStart_ = peek() != '\n';
    if (lineStart_) ++line_;
  }
}

void PgnReader::skipSpace() {
  for (;;) {
    const char* const data = buffer_.data();
    const size_t size = buffer_.size();
    while (pos_ < size) {
      const char c = data[pos_];
      if (c == ' ' || c == '\t') {
        ++pos_;
        // An indented "%" therefore does not stand at a line start and opens no escape line.
        lineStart_ = false;
      } else if (c == '\n' || c == '\r' || c == '\v' || c == '\f') {
        get();
      } else {
        return;
      }
    }
    if (peek() < 0) return;
  }
}

// Takes the line end too, CR LF as one, so reading resumes at the start of the next line. Control
// bytes in the skipped part are not reported.
void PgnReader::skipLine() {
  for (int c = peek(); c >= 0 && !IsLineEnd(c); c = peek()) get();
  if (peek() == '\r') get();
  if (peek() == '\n') get();
}

// Looks ahead without moving pos_. The whole line has to be one tag pair, with nothing but blanks
// after the "]", so a remark such as "[see game 12]" in a comment is not mistaken for the next
// game's tags.
bool PgnReader::lineIsTagPair() {
  fill(kTagLineLookahead);
  size_t i = pos_;
  const auto at = [&](size_t k) {
    return k < buffer_.size() ? static_cast<unsigned char>(buffer_[k]) : -1;
  };
  if (at(i++) != '[') return false;
  const size_t nameStart = i;
  while (IsTagNameChar(at(i))) ++i;
  if (i == nameStart || !IsBlank(at(i))) return false;
  while (IsBlank(at(i))) ++i;
  if (at(i++) != '"') return false;
  for (;;) {
    const int c = at(i++);
    if (c < 0 || IsLineEnd(c)) return false;
    // An escaped quote does not close the value, and an escaped backslash does not escape the
    // quote after it.
    if (c == '\\' && (at(i) == '"' || at(i) == '\\'))
      ++i;
    else if (c == '"')
      break;
  }
  while (IsBlank(at(i))) ++i;
  if (at(i++) != ']') return false;
  while (IsBlank(at(i))) ++i;
  return at(i) < 0 || IsLineEnd(at(i));
}

void PgnReader::setFault(PgnGame& game, std::string text, int line) {
  // The first fault stands, since later ones are often just its consequences.
  if (!game.fault.empty()) return;
  game.fault = std::move(text);
  game.faultLine = line;
}

// Expects to be at the "[". A tag with a fault is not added to the game, but the position still
// moves past the faulty part, so next() cannot meet the same "[" again.
void PgnReader::readTag(PgnGame& game) {
  const int line = line_;
  get();  // [
  while (IsBlank(peek())) get();
  std::string name;
  while (IsTagNameChar(peek())) name += static_cast<char>(get());
  if (name.empty()) {
    setFault(game, "a tag without a name", line);
    skipLine();
    return;
  }
  while (IsBlank(peek())) get();
  if (peek() != '"') {
    setFault(game, "the tag " + name + " has no value", line);
    // Passes over this tag alone, so another one on the same line is still read.
    for (int c = peek(); c >= 0 && !IsLineEnd(c) && c != ']'; c = peek()) get();
    if (peek() == ']') get();
    return;
  }
  get();
  // The value lies on this line, within the lookahead: scanned in the buffer.
  fill(kTagLineLookahead);
  std::string value;
  bool cut = false;
  for (;;) {
    size_t end = pos_;
    while (end < buffer_.size()) {
      const auto b = static_cast<unsigned char>(buffer_[end]);
      if (b == '"' || b == '\\' || b < 32 || b == 127) break;
      ++end;
    }
    if (end > pos_) {
      // pos_ passes the whole run even when the value is full: with room for 10 bytes and a run of
      // 25, 10 are appended, 25 are passed and the tag counts as cut.
      const size_t room = kMaxTagBytes > value.size() ? kMaxTagBytes - value.size() : 0;
      cut = cut || end - pos_ > room;
      value.append(buffer_, pos_, std::min(room, end - pos_));
      pos_ = end;
      lineStart_ = false;
    }
    int c = peek();
    if (c < 0 || IsLineEnd(c)) {
      setFault(game, "the value of the tag " + name + " is not closed on its line", line);
      return;
    }
    if (IsControl(c) && c != kCtrlZ && !IsBlank(c)) {
      setFault(game, "the file is not text from here on (a byte " + ByteName(c) + ")", line_);
      stopped_ = true;
      return;
    }
    get();
    // Tested before the escape is undone, so the quote of a \" joins the value instead of ending
    // it. A backslash before another character is kept, as in "C:\games".
    if (c == '"') break;
    if (c == '\\' && (peek() == '"' || peek() == '\\')) c = get();
    if (value.size() < kMaxTagBytes)
      value += static_cast<char>(c);
    else
      cut = true;
  }
  while (IsBlank(peek())) get();
  if (peek() != ']') {
    setFault(game, "the tag " + name + " is not closed by ]", line);
    skipLine();
    return;
  }
  get();
  if (cut) ++game.cutTags;
  // Tags beyond kMaxTags are read to their end and dropped without a fault.
  if (game.tags.size() < kMaxTags) game.tags.push_back({std::move(name), std::move(value)});
}

// Returns false only where an open comment runs into a line that is a tag pair. The "[" is left
// unread, so next() ends this game and the following call begins with those tags. With keep false,
// as inside a variation, the comment is passed over and not counted.
bool PgnReader::readComment(PgnGame& game, bool keep) {
  const int line = line_;
  get();  // {
  std::string text;
  bool cut = false;
  for (;;) {
    const int c = peek();
    if (c < 0 || c == kCtrlZ) {
      setFault(game, "the comment from line " + std::to_string(line) + " is not closed", line);
      return true;
    }
    if (IsControl(c)) {
      setFault(game, "the file is not text from here on (a byte " + ByteName(c) + ")", line_);
      stopped_ = true;
      return true;
    }
    if (c == '}') {
      get();
      break;
    }
    if (c == '[' && atLineStart() && lineIsTagPair()) {
      setFault(game, "the comment from line " + std::to_string(line) + " is not closed", line);
      return false;
    }
    if (c == '[' && peek(1) == '%') {
      skipCommand(game, keep);
      continue;
    }
    get();
    if (text.size() < kMaxCommentBytes)
      text += static_cast<char>(c);
    else
      cut = true;
  }
  // A comment that held only commands is no comment.
  if (keep && text.find_first_not_of(" \t\r\n\v\f") == std::string::npos) return true;
  if (keep && cut) ++game.cutComments;
  if (keep) {
    // The count goes on past kMaxComments while movetext takes no more, so a higher count tells
    // that comments were dropped.
    ++game.comments;
    if (game.comments <= kMaxComments)
      game.movetext.push_back({PgnElement::Kind::kComment, std::move(text), line});
  }
  return true;
}

// Leaves the line end for skipSpace(). A comment broken off by a control byte is not kept, and an
// empty one is, unlike an empty one in braces.
void PgnReader::readLineComment(PgnGame& game, bool keep) {
  const int line = line_;
  get();  // ;
  std::string text;
  bool cut = false;
  for (int c = peek(); c >= 0 && !IsLineEnd(c); c = peek()) {
    if (IsControl(c)) {
      if (c != kCtrlZ)
        setFault(game, "the file is not text from here on (a byte " + ByteName(c) + ")", line_);
      stopped_ = true;
      return;
    }
    get();
    if (text.size() < kMaxCommentBytes)
      text += static_cast<char>(c);
    else
      cut = true;
  }
  if (keep && cut) ++game.cutComments;
  if (keep) {
    ++game.comments;
    if (game.comments <= kMaxComments)
      game.movetext.push_back({PgnElement::Kind::kComment, std::move(text), line});
  }
}

std::string PgnReader::readSymbol() {
  // A symbol holds no line end, so it is taken from the buffer in one piece.
  if (buffer_.size() - pos_ <= kMaxSymbol) fill(kMaxSymbol + 1);
  // Taken after the fill() above, which can move the buffer's contents.
  const char* const data = buffer_.data();
  const size_t limit = std::min(buffer_.size(), pos_ + kMaxSymbol);
  size_t end = pos_;
  while (end < limit && kSymbolChars[static_cast<unsigned char>(data[end])]) ++end;
  std::string symbol(data + pos_, end - pos_);
  pos_ = end;
  // Set by hand because the symbol was taken without get(); as it holds no line end, line_ needs
  // no change.
  lineStart_ = false;
  // A word of 100 characters gives its first 64, and the other 36 are passed here, or they would
  // come back as a second symbol.
  if (end == limit)
    while (IsSymbolChar(peek())) get();  // past the part that is not kept
  return symbol;
}

// The excerpt begins with the word next() has already consumed, if there was one. Reading resumes
// at a "[" at a line start, so a game without tags that follows the junk is passed over with it.
void PgnReader::skipJunk(PgnGame& game, std::string excerpt) {
  for (int c = peek(); c >= 0 && !IsLineEnd(c) && excerpt.size() < kJunkExcerpt; c = peek()) {
    if (IsControl(c)) break;
    excerpt += static_cast<char>(get());
  }
  // Shown on a terminal: only printable ASCII.
  for (char& c : excerpt)
    if (c < 32 || c > 126) c = '?';
  game.junk = true;
  setFault(game, "text between games that is not PGN: \"" + excerpt + "\"", game.firstLine);
  // Up to the next line that starts with "[".
  for (;;) {
    const int c = peek();
    if (c < 0 || c == kCtrlZ) return;
    if (c == '[' && atLineStart()) return;
    if (c == 0xEF && atLineStart() && skipByteOrderMark()) continue;
    if (IsControl(c)) {
      // Appended directly, because setFault() would ignore a second fault.
      game.fault += "; the rest of the file is not text (a byte " + ByteName(c) + " at line " +
                    std::to_string(line_) + ")";
      stopped_ = true;
      return;
    }
    get();
  }
}

// Returns true for a game, faulty or not, and for a stretch of junk, and false when nothing is
// left. The caller's game is emptied and filled again, so what it needs from the last one has to
// be taken out before the call.
bool PgnReader::next(PgnGame& game) {
  // Emptied, keeping what its lists hold room for.
  game.tags.clear();
  game.movetext.clear();
  game.number = game.firstLine = game.faultLine = 0;
  game.junk = false;
  game.moves = game.comments = game.variations = game.nags = game.escapes = 0;
  game.commands = game.cutTags = game.cutComments = 0;
  game.termination.clear();
  game.fault.clear();
  // The record starts here, before blanks and escape lines, so the line, line start and game count
  // are noted at the same point.
  keepFrom_ = pos_;
  text_.line = line_;
  text_.lineStart = lineStart_;
  text_.gamesBefore = games_;
  // Set when the game is read, whatever path the reading leaves by.
  struct KeepText {
    PgnReader& reader;
    ~KeepText() {
      GameText& text = reader.text_;
      // keepFrom_ is read at the end because fill() may have shifted it or, for a game longer than
      // kMaxKeptBytes, given it up.
      text.kept = reader.keepFrom_ != std::string::npos;
      text.bytes = text.kept ? std::string_view(reader.buffer_)
                                   .substr(reader.keepFrom_, reader.pos_ - reader.keepFrom_)
                             : std::string_view();
    }
  } keep{*this};
  bool started = false, inMovetext = false;
  int depth = 0, variationLine = 0;
  const auto start = [&] {
    if (!started) game.firstLine = line_;
    started = true;
  };
  // Holds until something of a game has been read. Only then is strange text taken for junk
  // between games; later it is a fault of the game it stands in.
  const auto beginsGame = [&] {
    return game.tags.empty() && game.moves == 0 && game.comments == 0 && !inMovetext;
  };
  while (!stopped_) {
    const int c = peek();
    if (c < 0) break;
    if (IsBlank(c) || IsLineEnd(c)) {
      skipSpace();
      continue;
    }
    if (c == kCtrlZ) {
      stopped_ = true;
      break;
    }
    if (c == 0xEF && skipByteOrderMark()) continue;
    if (IsControl(c)) {
      start();
      setFault(game, "the file is not text from here on (a byte " + ByteName(c) + ")", line_);
      stopped_ = true;
      break;
    }
    // Handled before start(), so escape lines alone do not begin a game or set its first line.
    if (c == '%' && atLineStart()) {
      skipLine();
      ++game.escapes;
      ++escapes_;
      continue;
    }
    start();
    const int line = line_;
    if (c == '[') {
      if (inMovetext) break;  // the next game's tags: this one had no termination
      readTag(game);
      continue;
    }
    if (c == '{') {
      if (!readComment(game, depth == 0)) break;
      continue;
    }
    if (c == ';') {
      readLineComment(game, depth == 0);
      continue;
    }
    if (c == '(') {
      get();
      // Only the outermost "(" is remembered, as the line to name if the variation is still open
      // at the end. Moves inside variations are read but neither stored nor counted.
      if (depth == 0) variationLine = line;
      ++depth;
      ++game.variations;
      ++variations_;
      inMovetext = true;
      continue;
    }
    if (c == ')') {
      get();
      if (depth == 0)
        setFault(game, "a \")\" that closes no variation", line);
      else
        --depth;
      continue;
    }
    if (c == '$') {
      get();
      while (IsDigit(peek())) get();
      ++game.nags;
      ++nags_;
      continue;
    }
    // A run such as "!?" counts as one.
    if (c == '!' || c == '?') {
      while (peek() == '!' || peek() == '?') get();
      ++game.nags;
      ++nags_;
      continue;
    }
    if (c == '.' && inMovetext) {
      get();
      continue;
    }
    if (c == '*') {
      get();
      // A result inside a variation is a fault but does not end the game, so the rest is not taken
      // for a new one.
      if (depth > 0) {
        setFault(game, "the game ends inside a variation", line);
        continue;
      }
      game.termination = "*";
      break;
    }
    // Without this, "exd6 e.p." would give two more moves, "e" and "p".
    if (c == 'e' && inMovetext && peek(1) == '.' && peek(2) == 'p' && peek(3) == '.' &&
        !IsSymbolChar(peek(4))) {
      for (int i = 0; i < 4; ++i) get();  // "e.p." after an en passant capture
      continue;
    }
    if (IsSymbolStart(c) || (c == '-' && peek(1) == '-' && inMovetext)) {
      std::string symbol = readSymbol();
      // "12.e4" arrives as "12", "." and "e4", while "1-0" and "0-0" hold a "-" and go on to the
      // tests below.
      if (AllDigits(symbol)) {  // a move number
        inMovetext = true;
        continue;
      }
      if (IsTermination(symbol)) {
        if (depth > 0) {
          setFault(game, "the game ends inside a variation", line);
          continue;
        }
        game.termination = std::move(symbol);
        break;
      }
      if (beginsGame() && !IsMoveShaped(symbol)) {
        game.firstLine = line;
        skipJunk(game, std::move(symbol));
        // Junk keeps number 0 and does not raise games_, so the games after it are numbered as if
        // it were not there.
        return true;
      }
      inMovetext = true;
      if (depth == 0) {
        // moves counts on past kMaxMoves, though the list stops growing there.
        if (game.moves < kMaxMoves)
          game.movetext.push_back({PgnElement::Kind::kMove, std::move(symbol), line});
        ++game.moves;
      }
      continue;
    }
    if (beginsGame()) {
      game.firstLine = line;
      skipJunk(game, "");
      return true;
    }
    get();
    setFault(game,
             std::string("a character that PGN does not use: \"") + static_cast<char>(c) + "\"",
             line);
  }
  if (!started) return false;
  // Recorded only if the game has no earlier fault.
  if (depth > 0) setFault(game, "a variation is not closed", variationLine);
  // Comments alone after the last game (or escape lines) make no game.
  if (game.tags.empty() && game.moves == 0 && game.termination.empty() && game.fault.empty())
    return false;
  game.number = ++games_;
  return true;
}

}  // namespace mdx
