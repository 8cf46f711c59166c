#include "import/document_extraction.h"

#include <algorithm>

#include "base/text.h"
#include "boarddb/board_editor.h"
#include "display/board_drawing.h"
#include "display/mouse_input.h"
#include "display/score_frame.h"
#include "display/score_panel.h"
#include "display/screen_layout.h"
#include "import/document_token.h"
#include "ui/input.h"
#include "ui/pc/keys.h"
#include "ui/screen_write.h"

namespace mdx {

namespace {

constexpr int kExtractionMenuRow = 20;
constexpr int kEchoTop = 21, kEchoBottom = 25;
constexpr int kStatusColumn = 60;
constexpr size_t kPauseLength = 5;      // a longer token that streams by may be paused
constexpr size_t kRunLength = 1 << 16;  // characters echoed and copied at once at most

int DigitValue(char c) { return c >= '1' && c <= '9' ? c - '0' : 0; }

}  // namespace

char ReadDigitKey(const Ui& ui) {
  const KeyMouse reply = WaitKeyMouse(ui);
  if (!reply.click()) return static_cast<char>(reply.character);
  const TextCell cell = MouseCell(ui.pc);
  const char shown = static_cast<char>(ReadScreenChar(ui.pc, cell.row, cell.col));
  return DigitValue(shown) != 0 ? shown : static_cast<char>(kCharEnter);
}

DocumentExtraction::DocumentExtraction(const Ui& ui, const Settings& settings, GameRecord& game,
                                       EditorState& editor, ExtractionState& state,
                                       DocumentText& document)
    : ui_(ui), settings_(settings), game_(game), editor_(editor), state_(state), text_(document) {}

std::string DocumentExtraction::nextReply(std::string& entry, bool confirmAgain) {
  const bool again = confirmAgain || state_.insertToggle == 1;
  if (state_.textRow == kEchoTop && state_.textColumn == 1) {
    ClearMessageArea(ui_);
  } else {
    SelectMessageColours(ui_);
    ui_.pc.screen().setWindow(kExtractionMenuRow, kEchoBottom);
  }
  menuLine();
  if (!again) {
    std::string reply;
    if (!readCandidate(entry, reply)) return reply;
  }
  return confirm(entry);
}

// Reads on to the next move candidate, echoing and copying what comes before it. False
// with the reply "EXIT" at the document's end or "QUIT" from the pause; the entry is then
// empty, so nothing unconfirmed is stored as a move.
bool DocumentExtraction::readCandidate(std::string& entry, std::string& reply) {
  tokenPending_ = false;
  text_.forget(next_);
  size_t echoFrom = next_;  // echoed and copied in runs, not token by token
  for (;;) {
    if (!text_.has(next_)) {
      echo(echoFrom, next_);
      copy(echoFrom, next_);
      entry.clear();
      reply = "EXIT";
      return false;
    }
    const DocumentToken token = text_.token(next_);
    next_ = token.next();
    if (token.candidate) {
      echo(echoFrom, next_);
      copy(echoFrom, token.begin);
      tokenBegin_ = token.begin;
      tokenEnd_ = token.end;
      tokenNext_ = token.next();
      tokenPending_ = true;
      entry = text_.chars(token.begin, token.end);
      return true;
    }
    if (next_ - echoFrom >= kRunLength) {
      // A long stretch without moves goes out as it is read, so that it is not held.
      echo(echoFrom, next_);
      copy(echoFrom, next_);
      echoFrom = next_;
      text_.forget(next_);
    }
    if (token.next() - token.begin > kPauseLength && PollKeyMouse(ui_).scan != 0) {
      echo(echoFrom, next_);
      copy(echoFrom, next_);
      echoFrom = next_;
      if (pauseAsksQuit()) {
        entry.clear();
        reply = "QUIT";
        return false;
      }
    }
  }
}

// Only Q, q and Escape quit; any other key or button goes on.
bool DocumentExtraction::pauseAsksQuit() {
  const KeyMouse key = WaitKeyMouse(ui_);
  if (key.click()) return false;
  return key.character == 'Q' || key.character == 'q' || key.character == kCharEscape;
}

// Shows document characters in rows 21 to 25 from the text position: CR, LF and CR LF
// each end a line; other control characters are not shown.
void DocumentExtraction::echo(size_t begin, size_t end) {
  if (begin >= end) return;
  TextScreen& screen = ui_.pc.screen();
  SelectMessageColours(ui_);
  screen.setWindow(kEchoTop, kEchoBottom);
  screen.locate(state_.textRow, state_.textColumn);
  size_t run = begin;
  for (size_t i = begin; i < end; ++i) {
    const auto c = static_cast<unsigned char>(text_.at(i));
    if (c >= ' ') continue;
    if (run < i) screen.print(text_.chars(run, i));
    run = i + 1;
    const bool lineEnd = c == '\r' || (c == '\n' && (i == 0 || text_.at(i - 1) != '\r'));
    if (lineEnd) screen.printLine();
  }
  if (run < end) screen.print(text_.chars(run, end));
  state_.textRow = screen.row();
  state_.textColumn = screen.col();
}

// The document's own bytes of characters begin..end to the copy. From the first character
// on, every byte before it goes too: a text of nothing but bytes that give no character
// (a pawn figurine alone) is still copied.
void DocumentExtraction::copy(size_t begin, size_t end) {
  if (begin >= end && !(begin == 0 && end == text_.end())) return;
  ui_.pc.channels().write(kChannelDocument, text_.bytes(begin, end));
}

void DocumentExtraction::accepted(const std::string& entry) {
  std::string out = trimRight(entry);
  if (state_.insertToggle == 1 || !tokenPending_) {
    out += ' ';
  } else {
    out += text_.bytes(tokenEnd_, tokenNext_);
    tokenPending_ = false;
  }
  ui_.pc.channels().write(kChannelDocument, out);
}

void DocumentExtraction::menuLine() {
  SelectMessageColours(ui_);
  WriteAt(ui_.pc, kExtractionMenuRow, 1, kExtractionMenuLine);
}

void DocumentExtraction::showStatus() {
  SelectMessageColours(ui_);
  ui_.pc.screen().setWindow(kExtractionMenuRow, kExtractionMenuRow);
  WriteAt(ui_.pc, kExtractionMenuRow, kStatusColumn,
          std::string(state_.insertToggle == 1 ? "INS" : "   ") +
              "  [Board =" + numberText(state_.boardNumber) + "] ");
}

std::string DocumentExtraction::confirm(std::string& entry) {
  std::string command = entry;
  for (;;) {
    showStatus();
    SelectScoreWindow(ui_);
    ui_.pc.screen().setWindow(kBoardTop, kBoardBottom);
    const int column = EntryColumn(editor_.sideToMove) - 1;
    WriteAt(ui_.pc, editor_.scoreRow, column, "?" + repeat(' ', 78 - column));
    WriteAt(ui_.pc, editor_.scoreRow, column, command.substr(0, static_cast<size_t>(79 - column)));
    command = replyKey();
    const std::string word = upperCase(command);
    if (word == "B") {
      const Board before = game_.board;
      BoardEditor(ui_, settings_, editor_.boardTurned, game_.board);
      if (game_.board != before) editor_.boardEdited = true;
      ClearMessageArea(ui_);
      state_.textRow = kEchoTop;
      state_.textColumn = 1;
      menuLine();
    } else if (word == "M") {
      memorize();
    } else if (word == "R") {
      restore();
    } else if (word == "N") {
      state_.boardNumber = 1;
      SelectMessageColours(ui_);
      WriteAt(ui_.pc, kExtractionMenuRow, 1, repeat(' ', 80));
      return "NEW GAME";
    } else if (word == "S") {
      if (tokenPending_) copy(tokenBegin_, tokenNext_);
      state_.insertToggle = 0;  // the token put aside is the one skipped
      std::string reply;
      if (!readCandidate(entry, reply)) return reply;
    } else if (word == "Q") {
      entry.clear();
      return "QUIT";
    } else if (word == "INSERT KEY") {
      if (state_.insertToggle == 0) {
        state_.savedToken = entry;
        state_.insertToggle = 1;
      } else {
        entry = state_.savedToken;
        state_.insertToggle = 0;
      }
    } else if (word == "MOVE") {
      return entry;
    } else if (command != " " || !spaceBar_) {
      entry = command;
      return command;
    }
    command = entry;
  }
}

// One reply at the entry, as its command text: Enter "Move", Insert "Insert Key", Escape
// "S", a control key or a clicked menu letter that letter, a letter or square name the move
// text the user completes from it, anything else a blank. The space bar (and a click on
// nothing) is noted in spaceBar_, and the confirmation then just asks again.
std::string DocumentExtraction::replyKey() {
  spaceBar_ = false;
  if (ui_.mouseFlag != 0) ShowMouse(ui_.pc);
  std::string reply;
  for (;;) {
    const KeyMouse key = WaitKeyOrClick(ui_, EditorPointerShape);
    if (key.click()) {
      reply = SquareUnderMouse({ui_, editor_.boardTurned});
      if (reply.empty()) reply = " ";
      break;
    }
    if (key.scan == kScanEnter && key.character == kCharEnter) {
      reply = "Move";
      break;
    }
    if (key.scan == kScanInsert && key.character == 0) {
      reply = "Insert Key";
      break;
    }
    if (key.character == 0) continue;  // another key without a character
    reply = std::string(1, static_cast<char>(key.character));
    break;
  }
  std::string command;
  const auto first = static_cast<unsigned char>(reply[0]);
  if (reply == std::string(1, static_cast<char>(kCharEscape))) {
    command = "S";
  } else if (reply.size() == 1 && first < ' ') {
    command = std::string(1, static_cast<char>(first + 64));
  } else if (reply == "Insert Key" || reply == "Move") {
    command = reply;
  } else if (reply > "A") {
    const int column = EntryColumn(editor_.sideToMove) - 1;
    WriteAt(ui_.pc, editor_.scoreRow, column, repeat(' ', 79 - column));
    ui_.pc.screen().locate(editor_.scoreRow, column);
    command = ReadMoveText({ui_, editor_.boardTurned}, editor_.sideToMove, reply);
    if (command.size() != 1) command += ' ';
  } else {
    command = " ";
    spaceBar_ = reply == " ";
  }
  if (ui_.mouseFlag != 0) HideMouse(ui_.pc);
  return command;
}

int DocumentExtraction::askBoardNumber(const std::string& prompt) {
  TextScreen& screen = ui_.pc.screen();
  SelectMessageColours(ui_);
  screen.setWindow(kExtractionMenuRow, kExtractionMenuRow);
  if (state_.boardNumber == 0) state_.boardNumber = 1;
  for (;;) {
    screen.clearWindow();
    WriteAt(ui_.pc, kExtractionMenuRow, 1, prompt + numberText(state_.boardNumber));
    const char c = ReadDigitKey(ui_);
    if (DigitValue(c) > 0) state_.boardNumber = DigitValue(c);
    if (c == kCharEnter) break;
  }
  screen.clearWindow();
  menuLine();
  SelectScoreWindow(ui_);
  screen.setWindow(kBoardTop, kBoardBottom);
  return state_.boardNumber;
}

void DocumentExtraction::memorize() {
  const auto n = static_cast<size_t>(askBoardNumber("Memorize as board #"));
  state_.boards[n] = BoardToString(game_.board);
  state_.plies[n] = game_.ply;
  state_.lines[n].assign(game_.moves.begin() + 1,
                         game_.moves.begin() + std::clamp(game_.ply, 1, kMoveCapacity + 1));
}

// Whether the game still holds the moves that led to a memorized board.
bool DocumentExtraction::onTheGamesMoves(size_t slot) const {
  const std::vector<std::string>& line = state_.lines[slot];
  return std::equal(line.begin(), line.end(), game_.moves.begin() + 1);
}

// A memorized position comes back with its ply; the moves entered after it are dropped,
// so an abandoned line never stays in the game.
void DocumentExtraction::restore() {
  const auto n = static_cast<size_t>(askBoardNumber("Recall board #"));
  const bool memorized = n > 0 && state_.boards[n].size() == 64;
  if (memorized && onTheGamesMoves(n)) {
    BoardFromString(game_.board, state_.boards[n]);
    RedrawBoard(ui_.pc, settings_, game_.board, editor_.boardTurned);
    game_.ply = state_.plies[n];
    for (int i = game_.ply; i <= kMoveCapacity; ++i) game_.moves[static_cast<size_t>(i)].clear();
    game_.moveCount = game_.ply;
    editor_.sideToMove = game_.ply % 2 == 0 ? 1 : 0;
    DrawScoreFrame(ui_);
    editor_.scoreRow = kFirstScoreRow;
    return;
  }
  SelectMessageColours(ui_);
  TextScreen& screen = ui_.pc.screen();
  screen.setWindow(kExtractionMenuRow, kExtractionMenuRow);
  screen.clearWindow();
  // A board memorized on a line a later restore dropped would leave the entries between
  // empty, which no replay or export can read.
  const std::string refusal =
      memorized ? "Board not on the game's moves! " : "Illegal board number! ";
  WriteAt(ui_.pc, kExtractionMenuRow, 1, refusal);
  screen.locate(kExtractionMenuRow, static_cast<int>(refusal.size()) + 1);
  PAUSE2(ui_);
  screen.clearWindow();
  menuLine();
}

}  // namespace mdx
