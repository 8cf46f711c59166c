#include "ui/input.h"

#include <optional>

#include "base/floor_div.h"
#include "ui/screen_write.h"

namespace mdx {

std::string KeyString(const KeyEvent& key) {
  if (key.extended()) return std::string{'\0', static_cast<char>(key.scan)};
  return key.text();
}

namespace {

// How a video mode divides driver coordinates into text cells: y / (rowNum / rowDen) and
// x / colDiv. A mode missing from the table leaves the coordinates as they are.
struct CellGrid {
  int modes[7];
  int rowNum, rowDen, colDiv;
};
constexpr CellGrid kCellGrids[] = {
    {{0, 1, 2, 3, 6, 7, 8}, 8, 1, 8},
    {{4, 5, 13, -1, -1, -1, -1}, 8, 1, 16},
    {{15, 16, -1, -1, -1, -1, -1}, 14, 1, 8},
    {{11, 12, -1, -1, -1, -1, -1}, 96, 5, 8},  // 19.2 pixels a row
};

std::optional<CellGrid> GridOf(int mode) {
  for (const CellGrid& grid : kCellGrids)
    for (int m : grid.modes)
      if (m == mode && m >= 0) return grid;
  return std::nullopt;
}

}  // namespace

void AwaitKeyMouse(const Ui& ui) {
  if (ui.mouseFlag != 0) {
    ui.pc.waitInput();
    return;
  }
  while (ui.pc.keyboard().empty()) {
    ui.pc.mouse().takeLeftPresses();
    ui.pc.mouse().takeRightPresses();
    ui.pc.waitInput();
  }
}

std::optional<KeyEvent> ReadKey(Pc& pc) {
  pc.lookInput();
  return pc.keyboard().pop();
}

KeyMouse PollKeyMouse(const Ui& ui) {
  ui.pc.lookInput();
  KeyMouse result;
  if (auto key = ui.pc.keyboard().pop()) result.KeyEvent::operator=(*key);
  if (ui.mouseFlag != 0) {
    result.leftPresses = ui.pc.mouse().takeLeftPresses();
    result.rightPresses = ui.pc.mouse().takeRightPresses();
  }
  return result;
}

KeyMouse WaitKeyMouse(const Ui& ui) {
  for (;;) {
    if (auto key = ui.pc.keyboard().pop()) return {*key};
    if (ui.mouseFlag != 0) {
      KeyMouse result;
      result.leftPresses = ui.pc.mouse().takeLeftPresses();
      result.rightPresses = ui.pc.mouse().takeRightPresses();
      if (result.click()) return result;
    }
    AwaitKeyMouse(ui);
  }
}

void ShowMouse(Pc& pc) { pc.mouse().show(); }
void HideMouse(Pc& pc) { pc.mouse().hide(); }

MousePosition GetMousePosition(Pc& pc) { return {pc.mouse().x(), pc.mouse().y()}; }

MouseButtons GetMouseButtons(Pc& pc) {
  return {pc.mouse().leftDown() ? 1 : 0, pc.mouse().rightDown() ? 1 : 0};
}

int ResetMouse(Pc& pc) { return pc.mouse().reset(); }

VideoModeInfo GetVideoMode(Pc& pc) { return {pc.videoMode(), pc.textColumns(), 0}; }

int ReadScreenChar(Pc& pc, int row, int col) {
  if (row < 1 || row > TextScreen::kRows || col < 1 || col > TextScreen::kCols) return ' ';
  return pc.screen().readChar(row, col);
}

void MMTEXT(Pc& pc, int& yRow, int& xCol) {
  const std::optional<CellGrid> grid = GridOf(GetVideoMode(pc).mode);
  if (!grid) return;
  yRow = FloorDiv(yRow * grid->rowDen, grid->rowNum) + 1;
  xCol = FloorDiv(xCol, grid->colDiv) + 1;
}

TextCell MouseCell(Pc& pc) {
  const MousePosition pos = GetMousePosition(pc);
  int row = pos.y;
  int col = pos.x;
  MMTEXT(pc, row, col);
  return {row, col};
}

KeyEvent WaitKey(Pc& pc) {
  for (;;) {
    if (std::optional<KeyEvent> key = ReadKey(pc)) return *key;
    AwaitKeyMouse(Ui{pc, 0});
  }
}

std::string ONEKEY(Pc& pc) { return KeyString(WaitKey(pc)); }

std::string ONEKEY2(const Ui& ui) {
  if (ui.mouseFlag != 0) ShowMouse(ui.pc);
  const KeyMouse input = WaitKeyMouse(ui);
  if (ui.mouseFlag != 0) HideMouse(ui.pc);
  if (input.click()) {
    const TextCell cell = MouseCell(ui.pc);
    const int ch = ReadScreenChar(ui.pc, cell.row, cell.col);
    return std::string(1, ch == 0 ? ' ' : static_cast<char>(ch));
  }
  return input.text();
}

namespace {

// A prompt that would run past column 80 after the message before it starts at column 1 of
// the next row of the window instead, so that neither is cut or split.
void PrintPrompt(Pc& pc, const std::string& prompt) {
  TextScreen& screen = pc.screen();
  const bool fits = screen.col() + static_cast<int>(prompt.size()) - 1 <= TextScreen::kCols;
  if (!fits && screen.row() < screen.windowBottom()) screen.locate(screen.row() + 1, 1);
  screen.print(prompt);
}

}  // namespace

std::string PAUSE(Pc& pc) {
  PrintPrompt(pc, " Press any key to continue");
  return ONEKEY(pc);
}

std::string PAUSE2(const Ui& ui) {
  PrintPrompt(ui.pc, ui.mouseFlag != 0 ? "Press any key or click a mouse button to continue"
                                       : "Press any key to continue");
  return ONEKEY2(ui);
}

void GETSTR(Pc& pc, std::string& text) {
  TextScreen& screen = pc.screen();
  const int fieldRow = screen.row();
  const int fieldCol = screen.col();

  // The first key: Enter alone keeps the text empty and writes nothing. A key that is not a
  // character (Escape, an arrow) is ignored here as it is while typing.
  while (text.empty()) {
    const KeyEvent key = WaitKey(pc);
    if (key.is(kCharEnter)) return;
    if (key.printable()) text = key.text();
  }

  WriteAt(pc, fieldRow, fieldCol, text);
  int row = fieldRow;
  int col = fieldCol + static_cast<int>(text.size());  // the input column
  int left = fieldCol;  // the left limit: the field start on its own row, 1 below it
  const int lastRow = TextScreen::kRows;

  for (;;) {
    WriteAt(pc, row, col, "_");
    const KeyEvent key = WaitKey(pc);
    if (key.is(kCharEnter)) break;
    if (key.is(kCharBackspace)) {
      if (!text.empty()) text.pop_back();
      --col;
      if (col < 1 && row > fieldRow) {
        --row;
        col = TextScreen::kCols;
        left = row == fieldRow ? fieldCol : 1;
      }
      if (col < left) col = left;
      // Erase the character and the old mark (which may stand at the start of the next row).
      WriteAt(pc, row, col, " ");
      if (col < TextScreen::kCols) {
        WriteAt(pc, row, col + 1, " ");
      } else if (row < lastRow) {
        WriteAt(pc, row + 1, 1, " ");
      }
    } else if (key.printable()) {
      // At the last column of the screen's last row there is no room for more.
      if (col > TextScreen::kCols) continue;
      WriteAt(pc, row, col, key.text());
      text += key.text();
      ++col;
      if (col > TextScreen::kCols && row < lastRow) {
        ++row;
        col = 1;
        left = 1;
      }
    }
  }
  WriteAt(pc, row, col, " ");
}

}  // namespace mdx
