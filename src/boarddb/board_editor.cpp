#include "boarddb/board_editor.h"

#include <optional>
#include <string>
#include <string_view>

#include "base/text.h"
#include "display/board_drawing.h"
#include "display/mouse_input.h"
#include "display/screen_layout.h"
#include "ui/input.h"
#include "ui/pc/text_screen.h"

namespace mdx {

namespace {

// The legend beside the title line, all in the message colours: row, column, text.
struct LegendText {
  int row, col;
  std::string_view text;
};
constexpr LegendText kLegend[] = {
    {20, 50, "Eraser is off."},   {21, 3, "(q)uit"},          {22, 3, "(C)lear board"},
    {23, 3, "(T)oggle eraser"},   {24, 3, "(S)witch colors"}, {25, 1, "Command ="},
    {21, 30, "Pieces =  (P)awn"}, {22, 40, "(R)ook"},         {23, 40, "k(N)ight"},
    {21, 60, "(B)ishop"},         {22, 60, "(Q)ueen"},        {23, 60, "(K)ing"},
};
constexpr std::string_view kColourTitle = "Board editor: Current color is ";
constexpr int kColourCol = 32;
constexpr int kEraserCol = 50, kEraserWidth = 20;
constexpr int kCommandCol = 11, kCommandWidth = 10;
constexpr int kBoardRightCol = 45;  // clicks right of this above the legend do nothing

// The piece letters in the order of their codes: White "1".."6", Black "7".."<".
constexpr std::string_view kPieceLetters = "PRNBQK";
constexpr std::string_view kPlacedPieces = "KQBNR";  // the letters that start a placement

constexpr int kWhite = 0, kBlack = 1;
std::string_view ColourName(int colour) { return colour == kWhite ? "White" : "Black"; }

std::optional<SquareCode> PieceCode(char letter, int colour) {
  const size_t at = kPieceLetters.find(letter);
  if (at == std::string_view::npos) return std::nullopt;
  return CodeOf(static_cast<int>(at) + 1 + (colour == kBlack ? 6 : 0));
}

// The square a two-character text names ("e4"), or nothing when it names none.
std::optional<int> SquareOf(std::string_view text) {
  const int file = text[0] - 'a' + 1;
  const int rank = text[1] - '0';
  if (file < 1 || file > 8 || rank < 1 || rank > 8) return std::nullopt;
  return SquareIndex(rank, file);
}

class BoardEditorLoop {
 public:
  BoardEditorLoop(const Ui& ui, const Settings& settings, int boardTurned, Board& board)
      : pc_(ui.pc), settings_(settings), where_{ui, boardTurned}, board_(board) {}

  void run();

 private:
  TextScreen& screen() { return pc_.screen(); }
  DisplayMode mode() const { return settings_.displayMode; }
  void write(int row, int col, std::string_view text) {
    screen().locate(row, col);
    screen().print(text);
  }

  void showLegend();
  std::string readCommand();
  PointerShape shapeAt(TextCell cell) const;
  void act(std::string& command);
  void switchColour();
  void toggleEraser();
  void clearBoard();
  void placePiece(std::string& command);
  void enterSquare(std::string& command);
  std::string readMoveText(const std::string& start);
  void setSquare(int index, SquareCode code);

  Pc& pc_;
  const Settings& settings_;
  const PointerContext where_;
  Board& board_;
  int colour_ = kWhite;
  bool eraser_ = false;
};

void BoardEditorLoop::run() {
  showLegend();
  for (;;) {
    screen().setWindow(kMessageTop, kMessageBottom);
    SelectMessageColours(where_.ui);
    write(kMessageBottom, kCommandCol, repeat(' ', kCommandWidth));
    std::string command = readCommand();
    act(command);
    const std::string upper = upperCase(command);
    if (upper == "Q" || upper == "E") break;
  }
  SetPointerShape(where_.ui, PointerShape::Arrow);
}

void BoardEditorLoop::showLegend() {
  ClearMessageArea(where_.ui);
  write(kMessageTop, 1, std::string(kColourTitle) + std::string(ColourName(colour_)));
  for (const LegendText& text : kLegend) write(text.row, text.col, text.text);
}

PointerShape BoardEditorLoop::shapeAt(TextCell cell) const {
  if (cell.row >= kMessageTop) return PointerShape::Arrow;
  return eraser_ ? PointerShape::Eraser : PointerShape::Hand;
}

// One command: a key's character, the character shown where the legend was clicked, or
// the name of the square clicked on the board. The pointer is shown only for the wait.
std::string BoardEditorLoop::readCommand() {
  for (;;) {
    KeyMouse got;
    {
      const ShownPointer shown(where_.ui);
      got = WaitKeyOrClick(where_.ui, [this](TextCell cell) { return shapeAt(cell); });
    }
    if (!got.click()) {
      if (got.character == 0) return "";  // an extended key is no command
      return std::string(1, static_cast<char>(got.character));
    }
    const TextCell cell = MouseCell(pc_);
    if (cell.row >= kMessageTop)
      return std::string(1, static_cast<char>(ReadScreenChar(pc_, cell.row, cell.col)));
    if (cell.col <= kBoardRightCol) return SquareUnderMouse(where_);
    // Right of the board: nothing, and the command field is blanked again.
    screen().setWindow(kMessageTop, kMessageBottom);
    SelectMessageColours(where_.ui);
    write(kMessageBottom, kCommandCol, repeat(' ', kCommandWidth));
  }
}

void BoardEditorLoop::act(std::string& command) {
  const char first = command.empty() ? '\0' : command[0];
  if (first == 'S' || first == 's') {
    switchColour();
  } else if (first == 'C') {
    clearBoard();
  } else if (first != '\0' && kPlacedPieces.find(first) != std::string_view::npos) {
    placePiece(command);
  } else if ((first >= 'a' && first <= 'h') || first == 'P') {
    enterSquare(command);
  } else if (first == 'T' || first == 't') {
    toggleEraser();
    command.clear();
  }
}

void BoardEditorLoop::switchColour() {
  colour_ = colour_ == kWhite ? kBlack : kWhite;
  write(kMessageTop, kColourCol, std::string(ColourName(colour_)) + "     ");
}

void BoardEditorLoop::toggleEraser() {
  eraser_ = !eraser_;
  write(kMessageTop, kEraserCol, repeat(' ', kEraserWidth));
  write(kMessageTop, kEraserCol, eraser_ ? "Eraser on!" : "Eraser off!");
}

void BoardEditorLoop::clearBoard() {
  SelectBoardWindow(where_.ui);
  for (int rank = 1; rank <= 8; ++rank) {
    for (int file = 1; file <= 8; ++file) {
      DrawSquare(pc_, settings_, rank, file, kEmpty, kChannelScreen, where_.boardTurned);
      board_[SquareIndex(rank, file)] = kEmpty;
    }
  }
}

std::string BoardEditorLoop::readMoveText(const std::string& start) {
  screen().locate(kMessageBottom, kCommandCol);
  return ReadMoveText(where_, colour_, start);
}

// A piece letter completed by a square: "Ke4" puts the piece of the current colour on e4.
// Only a text of a piece letter (as the table of codes writes it) and a square places
// anything; a letter erased and replaced ("xe4") or a square outside the board is refused.
// Any other length changes nothing, so "Q" and Enter alone leave "Q", which quits.
void BoardEditorLoop::placePiece(std::string& command) {
  std::string text = readMoveText(command);
  if (text.ends_with("Move")) text.resize(text.size() - 4);
  command = text;
  if (text.size() != 3) return;
  const std::optional<SquareCode> code = PieceCode(text[0], colour_);
  const std::optional<int> square = SquareOf(std::string_view(text).substr(1));
  if (!code || !square) {
    pc_.beep();
    return;
  }
  setSquare(*square, *code);
}

// A square by its last two characters: a pawn of the current colour, or with the eraser
// on an empty square unless the text begins with "P". A lone file letter or "P" is
// completed first; "c" completed by Enter alone clears the board.
void BoardEditorLoop::enterSquare(std::string& command) {
  if (command.size() == 1) command = readMoveText(command);
  if (upperCase(command) == "C") {
    clearBoard();
    return;
  }
  if (command.size() < 2) return;
  const std::optional<int> square = SquareOf(std::string_view(command).substr(command.size() - 2));
  if (!square) {
    pc_.beep();
    return;
  }
  const bool pawn = !eraser_ || command[0] == 'P';
  setSquare(*square, pawn ? *PieceCode('P', colour_) : kEmpty);
}

void BoardEditorLoop::setSquare(int index, SquareCode code) {
  board_[index] = code;
  SelectBoardWindow(where_.ui);
  DrawSquare(pc_, settings_, RankOf(index), FileOf(index), code, kChannelScreen,
             where_.boardTurned);
}

}  // namespace

void BoardEditor(const Ui& ui, const Settings& settings, int boardTurned, Board& board) {
  BoardEditorLoop(ui, settings, boardTurned, board).run();
}

}  // namespace mdx
