#include "editor/move_input.h"

#include <string_view>
#include <utility>

#include "base/text.h"
#include "display/mouse_input.h"
#include "display/score_panel.h"
#include "display/screen_layout.h"
#include "editor/editor_commands.h"
#include "ui/input.h"

namespace mdx {

namespace {

// The first thing the user did: a key, a clicked square or legend letter, or "take the
// stored entry" (Enter, or a click right of the board).
struct FirstReply {
  std::string text;
  bool takeStored = false;
  bool emptySquare = false;      // a click on a square that holds nothing
  std::string_view functionKey;  // the reply of an editor function key (F2, F3)
};

// The editor's function keys and the replies they give.
constexpr std::pair<int, std::string_view> kFunctionKeys[] = {
    {kScanF2, kOpeningReply},
    {kScanF3, kPositionTreeReply},
    {kScanF4, kEngineKeyReply},
    {kScanF5, kAnalyseKeyReply},
};

FirstReply AwaitFirstReply(const Board& board, const PointerContext& where) {
  for (;;) {
    KeyMouse got = WaitKeyOrClick(where.ui, EditorPointerShape);
    if (got.click()) {
      std::string answer = SquareUnderMouse(where);
      if (answer.empty()) continue;
      if (answer == "Move") return {"", true, false, {}};
      if (IsSquareName(answer)) {
        const int index = SquareIndex(answer[1] - '0', answer[0] - 'a' + 1);
        return {answer, false, board[index] == kEmpty, {}};
      }
      return {answer, false, false, {}};  // a legend letter as its control character
    }
    if (got.character == kCharEscape) continue;
    for (const auto& [scan, reply] : kFunctionKeys)
      if (got.isExtended(scan)) return {"", false, false, reply};
    const bool enter = got.character == kCharEnter && got.scan == kScanEnter;
    return {std::string(1, static_cast<char>(got.character)), enter, false, {}};
  }
}

}  // namespace

void StartEntryText(const Ui& ui, const EditorState& editor) {
  const int c = EntryColumn(editor.sideToMove);
  SelectScoreWindow(ui);
  TextScreen& screen = ui.pc.screen();
  screen.locate(editor.scoreRow, c - 1);
  screen.print(repeat(' ', 80 - c));
  screen.locate(editor.scoreRow, c - 1);
}

std::string MoveInput(const Ui& ui, const GameContext& ctx, std::string& entry) {
  const EditorState& editor = ctx.editor;

  const PointerContext where{ui, editor.boardTurned};
  if (ui.mouseFlag != 0) ShowMouse(ui.pc);

  FirstReply first = AwaitFirstReply(ctx.game.board, where);
  if (!first.functionKey.empty()) {
    if (ui.mouseFlag != 0) HideMouse(ui.pc);
    return std::string(first.functionKey);  // the stored entry stays as it is
  }
  std::string command;
  const bool control =
      first.takeStored ||
      (first.text.size() == 1 && static_cast<unsigned char>(first.text[0]) <= kCharCtrlZ);
  if (control) {
    // Ctrl+A or a click on the "A" of "(A)nnotation" both give "A".
    command = first.takeStored
                  ? std::string()
                  : std::string(1, static_cast<char>(first.text[0] - kCharCtrlA + 'A'));
  } else {
    StartEntryText(ui, editor);
    if (first.emptySquare) {
      ui.pc.screen().print(first.text);  // a move to the clicked square is the whole reply
      command = first.text;
    } else {
      command = ReadMoveText(where, editor.sideToMove, first.text);
    }
  }

  if (first.takeStored) {
    command = entry;
  } else if (auto word = ShortFormCommand(command)) {
    command = *word;
  } else {
    entry = command;
  }
  if (ui.mouseFlag != 0) HideMouse(ui.pc);
  return upperCase(command);
}

}  // namespace mdx
