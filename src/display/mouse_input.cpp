/*
 * Turns keys and pointer positions into square names, legend letters and typed move text, and
 * chooses the pointer's shape. ReadMoveText waits in WaitKeyOrClick, which reshapes the pointer by
 * the cell under it, and passes a click to SquareUnderMouse; that reads the board geometry, or the
 * screen itself below the board. The shared state is the mouse driver's shown or hidden pointer:
 * each routine that shows or hides it undoes exactly that before it returns.
 */
#include "display/mouse_input.h"

#include <algorithm>

#include "base/floor_div.h"
#include "display/screen_layout.h"
#include "ui/screen_write.h"

namespace mdx {

namespace {

// Board geometry in driver coordinates for each display mode.
struct BoardGeometry {
  int belowY;  // y beyond this is below the board (the legend)
  int originX, originY;
  // One cell is one board square. In the text modes 32 x 16 is four columns by two rows of 8 x 8
  // pixels, matching the text frame.
  int cellWidth, cellHeight;
};

BoardGeometry GeometryOf(DisplayMode displayMode) {
  if (displayMode == DisplayMode::Cga) return {150, 5, 4, 32, 16};
  // EGA text row 20 (the message area) starts at y 266.
  if (displayMode == DisplayMode::Ega) return {265, 5, 6, 32, 28};
  return {150, 1, 1, 32, 16};  // the text modes: the driver's 640 x 200 virtual screen
}

}  // namespace

// Tells a square from the other results of SquareUnderMouse: "Move", a single control character or
// an empty text. Only lower case passes, so "E4" is no square.
bool IsSquareName(std::string_view text) {
  return text.size() == 2 && text[0] >= 'a' && text[0] <= 'h' && text[1] >= '1' && text[1] <= '8';
}

// Gives a square name, "Move" for a click well to the right of the board, or LetterUnderMouse's
// answer below it. The test for below comes first, so "Move" is only returned at the height of the
// board.
std::string SquareUnderMouse(const PointerContext& where) {
  Pc& pc = where.ui.pc;
  MousePosition p = GetMousePosition(pc);
  BoardGeometry g = GeometryOf(where.ui.displayMode);
  if (p.y > g.belowY) return LetterUnderMouse(pc);
  int file = FloorDiv(p.x - g.originX, g.cellWidth);
  int rank = FloorDiv(p.y - g.originY, g.cellHeight);
  // Files 8 and 9 are a margin beside the board that is still clamped to its last column. In CGA
  // "Move" begins at x 325, where (325 - 5) / 32 reaches 10.
  if (file > 9) return "Move";
  file = std::clamp(file, 0, 7);
  rank = std::clamp(rank, 0, 7);
  if (where.boardTurned == 1) {
    file = 7 - file;
    rank = 7 - rank;
  }
  // Rank 0 is the top row, so 56, the character 8, is counted down. In CGA a click at x 140, y 60
  // gives file 4 and rank 3, which is "e5"; with the board turned they become 3 and 4, which is
  // "d4".
  return {static_cast<char>(97 + file), static_cast<char>(56 - rank)};
}

// Reads the character shown under the pointer and answers a capital as its control character, so a
// click on C gives the same as Ctrl-C. Anything else gives an empty text.
std::string LetterUnderMouse(Pc& pc) {
  TextCell cell = MouseCell(pc);
  int row = std::clamp(cell.row, 1, TextScreen::kRows);
  int col = std::clamp(cell.col, 1, TextScreen::kCols);
  // The pointer is taken off the screen for the read, so that its own image cannot stand in for
  // the character below it.
  HideMouse(pc);
  int ch = ReadScreenChar(pc, row, col);
  ShowMouse(pc);
  if (ch >= 'A' && ch <= 'Z') return std::string(1, static_cast<char>(ch - 'A' + kCharCtrlA));
  return "";
}

// Edits text in place from the cursor position, with whatever was passed in already shown, and
// returns it on Enter, on a click or when the row is full. c is the column of the "_" mark and
// never goes left of start. Keys with no branch here, such as Escape, are ignored.
std::string ReadMoveText(const PointerContext& where, int colour, std::string text) {
  Pc& pc = where.ui.pc;
  PointerShape piece = colour == 1 ? PointerShape::BlackPiece : PointerShape::WhitePiece;
  SetPointerShape(where.ui, piece);
  const int row = pc.screen().row();
  const int start = pc.screen().col();
  WriteAt(pc, row, start, text);
  int c = start + static_cast<int>(text.size());
  auto shapeAt = [colour](TextCell cell) { return MoveTextPointerShape(cell, colour); };
  for (;;) {
    WriteAt(pc, row, c, "_");
    KeyMouse key;
    {
      // The pointer is shown only for the wait. The block ends before the row is written again, so
      // no text is drawn under a visible pointer.
      const ShownPointer shown(where.ui);
      key = WaitKeyOrClick(where.ui, shapeAt);
    }
    if (key.click()) {
      std::string square = SquareUnderMouse(where);
      if (IsSquareName(square)) {
        WriteAt(pc, row, c, square);
        text += square;
        c += 2;
      }
      // Every click ends the entry; one that hits no square leaves the text as it was.
      break;
    }
    if (key.character == kCharEnter) break;
    if (key.character == kCharBackspace) {
      // The size test also covers an empty text, where size() - 1 would wrap round.
      text = text.size() < 2 ? std::string() : text.substr(0, text.size() - 1);
      c = std::max(c - 1, start);
      // Two blanks: one for the removed character, one for the "_" that stood after it.
      WriteAt(pc, row, c, "  ");
    } else if (key.character >= 32) {
      char typed = static_cast<char>(key.character);
      WriteAt(pc, row, c, std::string_view(&typed, 1));
      ++c;
      if (c > TextScreen::kCols) break;  // the line is full: the last key is not kept
      text += typed;
    } else if (key.character == 0 && key.scan == kScanUntypable) {
      pc.beep();  // a character code page 437 lacks: refused, not dropped unnoticed
    }
  }
  WriteAt(pc, row, c, " ");
  return text;
}

// The row is tested first, so the message area gives the arrow across its full width, even to the
// right of the score frame's column.
PointerShape EditorPointerShape(TextCell cell) {
  if (cell.row >= kMessageTop) return PointerShape::Arrow;
  if (cell.col > kScoreFrameColumn) return PointerShape::Enter;
  return PointerShape::Hand;
}

PointerShape MoveTextPointerShape(TextCell cell, int colour) {
  if (cell.row < kMessageTop && cell.col <= kScoreFrameColumn)
    return colour == 1 ? PointerShape::BlackPiece : PointerShape::WhitePiece;
  return PointerShape::Enter;
}

void SetPointerShape(const Ui& ui, PointerShape shape) {
  if (ui.mouseFlag == 0) return;
  ui.pc.mouse().defineCursor(PointerImageOf(shape));
}

// Shows the pointer as often as it takes to become visible and counts the calls, because hides can
// be nested: after two hides it takes two shows. A pointer already visible is left alone.
ShownPointer::ShownPointer(const Ui& ui) : pc_(ui.pc) {
  if (ui.mouseFlag == 0 || !ui.pc.mouse().present()) return;
  while (!ui.pc.mouse().visible()) {
    ShowMouse(ui.pc);
    ++shows_;
  }
}

// Hides as often as the constructor showed, which restores the earlier nesting depth.
ShownPointer::~ShownPointer() {
  for (int i = 0; i < shows_; ++i) HideMouse(pc_);
}

KeyMouse WaitKeyOrClick(const Ui& ui, const std::function<PointerShape(TextCell)>& shapeAt) {
  for (;;) {
    KeyMouse got = PollKeyMouse(ui);
    // The scan code is tested, not the character, because a key without a character still has to
    // reach the caller.
    if (got.scan != 0 || got.click()) return got;
    if (ui.mouseFlag != 0) {
      // Runs after each event that brought no key or click, so the shape follows the pointer as it
      // moves. Polling comes before waiting, so input already there is returned at once.
      SetPointerShape(ui, shapeAt(MouseCell(ui.pc)));
      ui.pc.waitAnyEvent();
    } else {
      AwaitKeyMouse(ui.withoutMouse());  // a click without the mouse in use is dropped
    }
  }
}

namespace {

// Rows 0..15 of each shape: screen-mask word, cursor-mask word.
using MaskRows = std::array<std::array<uint16_t, 2>, 16>;

// Splits the row pairs into the order the driver takes: words 0 to 15 are the screen mask, 16 to
// 31 the cursor mask.
PointerImage MakeImage(int hotX, int hotY, const MaskRows& rows) {
  PointerImage image{hotX, hotY, {}};
  for (size_t i = 0; i < 16; ++i) {
    image.mask[i] = rows[i][0];
    image.mask[16 + i] = rows[i][1];
  }
  return image;
}

const MaskRows kHand = {{{0xF3FF, 0x0C00},
                         {0xE1FF, 0x1200},
                         {0xE1FF, 0x1200},
                         {0xE1FF, 0x1200},
                         {0xE1FF, 0x1200},
                         {0xE000, 0x13B6},
                         {0xE000, 0x1249},
                         {0xE000, 0x1249},
                         {0x0000, 0x7249},
                         {0x0000, 0x9001},
                         {0x0000, 0x9001},
                         {0x0000, 0x9001},
                         {0x0000, 0x8001},
                         {0x0000, 0x8001},
                         {0x0000, 0x8001},
                         {0x0000, 0x7FFE}}};
const MaskRows kArrow = {{{0x9FFF, 0x0000},
                          {0x8FFF, 0x2000},
                          {0x87FF, 0x3000},
                          {0x83FF, 0x3800},
                          {0x81FF, 0x3C00},
                          {0x80FF, 0x3C00},
                          {0x807F, 0x3F00},
                          {0x803F, 0x3F80},
                          {0x801F, 0x3FC0},
                          {0x800F, 0x3FC0},
                          {0x80FF, 0x3600},
                          {0x887F, 0x2300},
                          {0x987F, 0x0300},
                          {0xFC3F, 0x0180},
                          {0xFC3F, 0x0180},
                          {0xFE3F, 0x0000}}};
const MaskRows kEraser = {{{0x003F, 0xFFC0},
                           {0x003F, 0x8040},
                           {0x003F, 0x8040},
                           {0x003F, 0x8040},
                           {0x003F, 0x8040},
                           {0x003F, 0x8040},
                           {0x003F, 0x8040},
                           {0x003F, 0x8040},
                           {0x003F, 0x8040},
                           {0x003F, 0x8040},
                           {0x003F, 0xFFC0},
                           {0xFFFF, 0x0000},
                           {0xFFFF, 0x0000},
                           {0xFFFF, 0x0000},
                           {0xFFFF, 0x0000},
                           {0xFFFF, 0x0000}}};
const MaskRows kEnter = {{{0xFFFF, 0x0000},
                          {0xFFE1, 0x001E},
                          {0xFFE1, 0x001E},
                          {0xFFE1, 0x001E},
                          {0xFFE1, 0x001E},
                          {0xFFE1, 0x001E},
                          {0xFBE1, 0x041E},
                          {0xF3E1, 0x0C1E},
                          {0xE3E1, 0x1C1E},
                          {0xC001, 0x3FFE},
                          {0x8001, 0x7FFE},
                          {0xC003, 0x3FFC},
                          {0xE3FF, 0x1C00},
                          {0xE3FF, 0x0C00},
                          {0xFBFF, 0x0400},
                          {0xFFFF, 0x0000}}};
const MaskRows kWhitePiece = {{{0xF001, 0xFFFF},
                               {0xE000, 0x1001},
                               {0xE000, 0x1001},
                               {0xE000, 0x1001},
                               {0xE000, 0x1249},
                               {0xE000, 0x1249},
                               {0xE000, 0x1249},
                               {0xE001, 0x1249},
                               {0xE03F, 0x1240},
                               {0xE03F, 0x1240},
                               {0xF07F, 0x0F80},
                               {0xF07F, 0x0F80},
                               {0xF07F, 0x0F80},
                               {0xE03F, 0x1FC0},
                               {0xC01F, 0x3FE0},
                               {0xFFFF, 0x0000}}};
// Has the same screen masks as kWhitePiece; only the cursor masks of rows 11 to 13 differ.
const MaskRows kBlackPiece = {{{0xF001, 0xFFFF},
                               {0xE000, 0x1001},
                               {0xE000, 0x1001},
                               {0xE000, 0x1001},
                               {0xE000, 0x1249},
                               {0xE000, 0x1249},
                               {0xE000, 0x1249},
                               {0xE001, 0x1249},
                               {0xE03F, 0x1240},
                               {0xE03F, 0x1240},
                               {0xF07F, 0x0F80},
                               {0xF07F, 0x0880},
                               {0xF07F, 0x0880},
                               {0xE03F, 0x1040},
                               {0xC01F, 0x3FE0},
                               {0xFFFF, 0x0000}}};

}  // namespace

// The images are built once, on the first call. The shape's value is the index, so the array must
// keep the order of the enumerators, and a new shape needs its image at the matching place. Both
// pieces share one hot spot, so changing sides does not shift the point being aimed at.
const PointerImage& PointerImageOf(PointerShape shape) {
  static const std::array<PointerImage, 6> kImages = {
      MakeImage(5, 0, kHand),   MakeImage(3, 1, kArrow),       MakeImage(6, 6, kEraser),
      MakeImage(1, 11, kEnter), MakeImage(8, 13, kWhitePiece), MakeImage(8, 13, kBlackPiece),
  };
  return kImages[static_cast<size_t>(shape)];
}

}  // namespace mdx
