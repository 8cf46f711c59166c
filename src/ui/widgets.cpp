#include "ui/widgets.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/text.h"
#include "ui/input.h"
#include "ui/screen_write.h"

namespace mdx {

namespace {

constexpr unsigned char kArrowLeft = 174;   // «
constexpr unsigned char kArrowRight = 175;  // »

// The characters of a frame: corners, horizontal and vertical line.
struct FrameChars {
  unsigned char topLeft, horizontal, topRight, vertical, bottomLeft, bottomRight;
};
constexpr FrameChars kSingleFrame{218, 196, 191, 179, 192, 217};
constexpr FrameChars kDoubleFrame{201, 205, 187, 186, 200, 188};

// One row of a frame from left to right: the first character, fillers, the last; a row one
// column wide holds the last character only.
std::string FrameRow(unsigned char first, unsigned char fill, unsigned char last, int width) {
  std::string row;
  if (width > 1)
    row = std::string(1, static_cast<char>(first)) + repeat(static_cast<char>(fill), width - 2);
  row += static_cast<char>(last);
  return row;
}

void DrawFrame(Pc& pc, int left, int right, int top, int bottom, const FrameChars& f) {
  const int width = right - left + 1;
  WriteAt(pc, top, left, FrameRow(f.topLeft, f.horizontal, f.topRight, width));
  for (int row = top + 1; row < bottom; ++row)
    WriteAt(pc, row, left, FrameRow(f.vertical, ' ', f.vertical, width));
  WriteAt(pc, bottom, left, FrameRow(f.bottomLeft, f.horizontal, f.bottomRight, width));
}

// The menu bar of MENUS7 and MAINMENU; with mainMenu the clicks above the bar open the
// Edit menu's Game ("EG") and Append ("EA") commands.
std::string MenuBar(const Ui& ui, const MenuItems& items, bool mainMenu) {
  TextScreen& screen = ui.pc.screen();
  const int barRow = screen.row();
  int highlight = 3;
  std::string choice;

  std::array<std::string, 9> keyLetters;
  int lastCol = 3;
  WriteAt(ui.pc, barRow, 1, repeat(' ', TextScreen::kCols));
  for (size_t i = 1; i <= 8 && !items[i].empty(); ++i) {
    keyLetters[i] = std::string(1, upperChar(items[i][0]));
    lastCol = 10 * static_cast<int>(i) - 7;
    WriteAt(ui.pc, barRow, lastCol, items[i]);
  }

  while (choice.empty()) {
    // The highlighted word is read back from the screen: up to 11 characters, ending
    // before the first blank ("DOS" of "DOS Shell").
    std::string word;
    for (int col = highlight; col <= TextScreen::kCols && word.size() < 11; ++col) {
      const int ch = ReadScreenChar(ui.pc, barRow, col);
      if (ch == ' ') break;
      word += static_cast<char>(ch);
    }
    const int arrowCol = highlight + static_cast<int>(word.size());

    ShowMouse(ui.pc);
    WriteCharAt(ui.pc, barRow, highlight - 1, kArrowLeft);
    WriteCharAt(ui.pc, barRow, arrowCol, kArrowRight);

    // Tab moves right and Shift+Tab left; a key without a scan code is dropped.
    KeyMouse input;
    for (;;) {
      input = PollKeyMouse(ui);
      if (input.character == kCharTab) {
        input.character = 0;
        input.scan = kScanRight;
      } else if (input.character == 0 && input.scan == kScanShiftTab) {
        input.scan = kScanLeft;
      }
      if (input.scan != 0 || input.click()) break;
      AwaitKeyMouse(ui);
    }

    HideMouse(ui.pc);
    WriteCharAt(ui.pc, barRow, highlight - 1, ' ');
    WriteCharAt(ui.pc, barRow, arrowCol, ' ');

    if (input.click()) {
      const TextCell cell = MouseCell(ui.pc);
      if (cell.row == barRow) {
        if (cell.col >= 1 && cell.col <= 79) {
          // Item (column - 7) / 10 + 1, halves to even: columns 3-11 item 1, 12-22 item 2, ...
          const int index = RoundHalfEven(cell.col + 3, 10);
          if (index >= 1 && index <= 8) choice = keyLetters[static_cast<size_t>(index)];
          if (choice == " ") choice.clear();
        }
      } else if (mainMenu && cell.row >= 1 && cell.row < 19) {
        if (cell.col < 18) {
          choice = "EG";
        } else if (cell.col <= 39) {
          choice = "EA";
        }
      }
      continue;
    }

    switch (input.character) {
      case kCharEscape:
        choice = "Escape";
        break;
      case kCharEnter:
        if (!word.empty()) choice = word.substr(0, 1);
        break;
      case 0:
        if (input.scan == kScanLeft) {
          highlight -= 10;
          if (highlight < 3) highlight = lastCol;
        } else if (input.scan == kScanRight) {
          highlight += 10;
          if (highlight > lastCol) highlight = 3;
        }
        break;
      default: {
        const std::string letter(1, upperChar(static_cast<char>(input.character)));
        for (size_t i = 1; i <= 8; ++i)
          if (keyLetters[i] == letter) choice = letter;
        break;
      }
    }
  }
  return choice;
}

}  // namespace

MenuItems MakeMenu(std::initializer_list<const char*> items) {
  MenuItems menu;
  size_t i = 1;
  for (const char* item : items) {
    if (i > 8) break;
    menu[i++] = item;
  }
  return menu;
}

std::string MENUS7(const Ui& ui, const MenuItems& items) { return MenuBar(ui, items, false); }

std::string MAINMENU(const Ui& ui, const MenuItems& items) { return MenuBar(ui, items, true); }

void BUTTONS(const Ui& ui, std::string& answer, const std::string& question) {
  TextScreen& screen = ui.pc.screen();
  const int top = screen.row();
  if (top > 20) return;
  // A question longer than a line can hold is cut to the 77 characters that fit.
  const std::string shown = question.substr(0, 77);
  int left = screen.col();
  const int length = std::max(static_cast<int>(shown.size()), 15);
  if (length + left > 78) left = 78 - length;

  int l = left, r = left + length + 2, t = top, b = top + 5;
  BOX2(ui.pc, l, r, t, b, 2);
  WriteAt(ui.pc, top + 1, left + 1, shown);

  // Yes at D + L/4 - 2, No at D + 0.75 L - 1, both rounded halves to even.
  const int yes = RoundHalfEven(4 * left + length - 8, 4);
  const int no = RoundHalfEven(4 * left + 3 * length - 4, 4);
  l = yes, r = yes + 6, t = top + 2, b = top + 4;
  BOX2(ui.pc, l, r, t, b, 1);
  WriteAt(ui.pc, top + 3, yes + 2, "Yes");
  l = no, r = no + 5, t = top + 2, b = top + 4;
  BOX2(ui.pc, l, r, t, b, 1);
  WriteAt(ui.pc, top + 3, no + 2, "No");

  for (int h = 1; h <= 5; ++h)
    ui.pc.tone(static_cast<int>(std::nearbyint(std::fabs(std::cos(h)) * 450 + 40)), 1);

  const int buttonRow = top + 3;
  bool yesSelected = true;
  while (answer != "Y" && answer != "N") {
    WriteAt(ui.pc, buttonRow, yes + 1, yesSelected ? "<" : " ");
    WriteAt(ui.pc, buttonRow, yes + 5, yesSelected ? ">" : " ");
    WriteAt(ui.pc, buttonRow, no + 1, yesSelected ? " " : "<");
    WriteAt(ui.pc, buttonRow, no + 4, yesSelected ? " " : ">");

    if (ui.mouseFlag != 0) ShowMouse(ui.pc);
    const KeyMouse input = WaitKeyMouse(ui);
    if (ui.mouseFlag != 0) HideMouse(ui.pc);

    if (input.click()) {
      const TextCell cell = MouseCell(ui.pc);
      if (cell.row == buttonRow) {
        if (cell.col >= yes + 2 && cell.col <= yes + 4) answer = "Y";
        if (cell.col >= no + 2 && cell.col <= no + 3) answer = "N";
      }
      continue;
    }
    switch (upperChar(static_cast<char>(input.character))) {
      case 'Y':
        answer = "Y";
        break;
      case 'N':
        answer = "N";
        break;
      case kCharTab:
        yesSelected = !yesSelected;
        break;
      case kCharEnter:
        answer = yesSelected ? "Y" : "N";
        break;
      case kCharEscape:
        answer = "N";
        break;
      default:
        break;
    }
  }
}

void BOX2(Pc& pc, int& left, int& right, int& top, int& bottom, int style) {
  // Pulled in to the screen and put in order; a side that only the swap moved off the
  // screen is pulled in as well.
  left = std::max(left, 1);
  right = std::min(right, TextScreen::kCols);
  if (left > right) std::swap(left, right);
  left = std::clamp(left, 1, TextScreen::kCols);
  right = std::clamp(right, 1, TextScreen::kCols);
  top = std::max(top, 1);
  bottom = std::min(bottom, TextScreen::kRows);
  if (top > bottom) std::swap(top, bottom);
  top = std::clamp(top, 1, TextScreen::kRows);
  bottom = std::clamp(bottom, 1, TextScreen::kRows);

  if (style == 0) {
    const std::string blanks = repeat(' ', right - left + 1);
    for (int row = top; row <= bottom; ++row) WriteAt(pc, row, left, blanks);
    return;
  }
  DrawFrame(pc, left, right, top, bottom, style == 1 ? kSingleFrame : kDoubleFrame);
}

void BOX(Pc& pc, int& left, int& right, int& top, int& bottom, int fg, int bg) {
  pc.screen().color(fg, bg);
  BOX2(pc, left, right, top, bottom, 2);
}

}  // namespace mdx
