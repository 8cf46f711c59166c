#pragma once
// Reading PGN game by game from a stream, holding one game at a time: tags, the moves and
// comments of the main line, and counts of what is dropped (variations, NAGs and suffix
// marks such as "!?", "%" escape lines, the commands sites and engines put in comments,
// "[%clk 0:03:12]", "[%eval 0.17]"). Moves are not checked here; the importer does
// that. What cannot be read as PGN is kept as the game's fault, and reading goes on with
// the next game:
//  - a tag without a name or a value, a value not closed on its line, a tag not closed by ]
//  - a comment or variation that is not closed before the next game's tags (a line that
//    is a whole tag pair, "[Name "value"]", starts a game even inside a comment) or the end
//  - a character no PGN text holds
//  - bytes that are not text (a control character other than tab, line end and form feed):
//    the rest of the input is skipped.
// Text between games that is not PGN (no tags, and a first word that is no move) comes as
// a "game" of its own marked junk, without a number, up to the next line starting "[".
// A UTF-8 byte order mark is skipped wherever a game may start (files joined by cat keep
// theirs); lines may end in CR LF, LF or CR; Ctrl+Z ends the input. "e.p." after a move
// is dropped; "--" (a null move) is read as a move, which the importer refuses in the main
// line and a variation drops with the rest.

#include <cstddef>
#include <istream>
#include <string>
#include <string_view>
#include <vector>

#include "game/kept_tags.h"

namespace mdx {

struct PgnElement {
  enum class Kind { kMove, kComment };
  Kind kind;
  std::string text;  // a move as written (without suffix marks); a comment's bytes
  int line;
};

struct PgnGame {
  int number = 0;     // 1, 2, ... in the input; 0 for junk
  int firstLine = 0;  // the line of the game's first token
  bool junk = false;
  std::vector<PgnTag> tags;
  std::vector<PgnElement> movetext;  // the main line, up to the limits below
  int moves = 0, comments = 0;       // all of them, also those past the limits
  int variations = 0, nags = 0, escapes = 0;
  int commands = 0;         // "[%...]" commands dropped from the main line's comments
  int cutTags = 0;          // tag values cut to kMaxTagBytes
  int cutComments = 0;      // comments cut to kMaxCommentBytes
  std::string termination;  // "1-0", "0-1", "1/2-1/2", "*"; "" when the game had none
  std::string fault;        // why the game is not readable PGN; "" when it is
  int faultLine = 0;

  const std::string* tag(std::string_view name) const;  // the last value of a tag, or null
};

class PgnReader {
 public:
  // What one game keeps: beyond these the moves and comments are only counted, a
  // comment's bytes and a tag's value are cut.
  static constexpr int kMaxMoves = 400;
  static constexpr int kMaxComments = 200;
  static constexpr size_t kMaxCommentBytes = 4096;
  static constexpr size_t kMaxTagBytes = 1024;
  static constexpr size_t kMaxTags = 256;

  explicit PgnReader(std::istream& in);
  // Where a game began and the bytes it was read from, so that a reader of its own (on
  // another thread) reads the same game again from them.
  struct GameText {
    bool kept = false;  // false for a game of more than kMaxKeptBytes, whose bytes are let go
    std::string_view bytes;
    int line = 1;
    bool lineStart = true;
    int gamesBefore = 0;
  };
  static constexpr size_t kMaxKeptBytes = 1 << 20;
  // A reader of the bytes of one game as text() gave them: next() gives the same game.
  explicit PgnReader(const GameText& text);

  // The next game, or false at the end of the input.
  bool next(PgnGame& game);
  // The bytes of the game next() gave last; they stay until next() is called again.
  const GameText& text() const { return text_; }
  // Lines read so far.
  int line() const { return line_; }
  // What was dropped in the whole input, outside games too.
  long variations() const { return variations_; }
  long nags() const { return nags_; }
  long escapes() const { return escapes_; }
  long commands() const { return commands_; }

 private:
  // The byte ahead of the read position, -1 past the end.
  int peek(size_t ahead = 0) {
    return pos_ + ahead < buffer_.size() ? static_cast<unsigned char>(buffer_[pos_ + ahead])
                                         : peekSlow(ahead);
  }
  // The next byte, counting lines.
  int get() {
    const int c = peek();
    if (c < 0) return c;
    ++pos_;
    if (c == '\n' || c == '\r')
      lineEnd(c);
    else
      lineStart_ = false;
    return c;
  }
  int peekSlow(size_t ahead);
  void lineEnd(int c);
  void fill(size_t wanted);
  bool atLineStart() const { return lineStart_; }
  void skipLine();
  // Past a UTF-8 byte order mark at the read position, if there is one.
  bool skipByteOrderMark();
  // Past a "[%name ...]" command inside a comment, up to its "]" (or the comment's end).
  void skipCommand(PgnGame& game, bool keep);
  // Past blanks and line ends.
  void skipSpace();
  bool lineIsTagPair();
  void setFault(PgnGame& game, std::string text, int line);
  void readTag(PgnGame& game);
  // Returns false when the comment ended at a line that starts the next game.
  bool readComment(PgnGame& game, bool keep);
  void readLineComment(PgnGame& game, bool keep);
  std::string readSymbol();
  // Marks the game junk, its excerpt starting with what was read of it, and skips to the
  // next line that starts with "[".
  void skipJunk(PgnGame& game, std::string excerpt);

  std::istream* in_;  // null for a reader of one game's bytes
  std::string buffer_;
  size_t pos_ = 0;
  size_t keepFrom_ = 0;  // where the game being read began in the buffer, or npos
  GameText text_;
  bool eof_ = false;
  bool stopped_ = false;  // the rest of the input is not text, or Ctrl+Z was met
  int line_ = 1;
  bool lineStart_ = true;
  int games_ = 0;
  long variations_ = 0, nags_ = 0, escapes_ = 0, commands_ = 0;
};

}  // namespace mdx
