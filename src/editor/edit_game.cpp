#include "editor/edit_game.h"

#include <cstdlib>
#include <string>

#include "base/text.h"
#include "display/board_drawing.h"
#include "display/score_frame.h"
#include "display/score_panel.h"
#include "display/screen_layout.h"
#include "editor/annotation_editor.h"
#include "editor/editor_commands.h"
#include "editor/engine_keys.h"
#include "editor/goto_prompt.h"
#include "editor/move_input.h"
#include "editor/move_list_edit.h"
#include "editor/position_tree.h"
#include "editor/translation_choice.h"
#include "game/game_operations.h"
#include "openings/opening_data.h"
#include "openings/opening_names.h"
#include "report/report_run.h"
#include "rules/move_execution.h"
#include "rules/process_move.h"
#include "ui/input.h"
#include "ui/pc/cp437.h"

namespace mdx {

namespace {

constexpr const char* kExit = "EXIT";

class EditorLoop {
 public:
  EditorLoop(const Ui& ui, GameContext& ctx, Settings& settings, ReplySource* document,
             EditorServices services)
      : ui_(ui),
        ctx_(ctx),
        settings_(settings),
        game_(ctx.game),
        ed_(ctx.editor),
        document_(document),
        tree_(services.tree),
        engine_(services.engine != nullptr ? *services.engine : ownEngine_) {}

  void run();

 private:
  DisplayMode mode() const { return settings_.displayMode; }
  std::string& entry() { return game_.moves[static_cast<size_t>(game_.ply)]; }
  void legend() { ShowEditorLegend(ui_.pc, ctx_, settings_); }
  void redrawBoard() { RedrawBoard(ui_.pc, settings_, game_.board, ed_.boardTurned); }
  void message(const std::string& text);

  void start();
  void showAnnotations();
  void annotate();
  void endReplayIfDone();
  void act();
  void replayTo(bool silent);
  void memorize();
  void showOpening();
  void newGame();
  void insert();
  void exitEditor();
  void playMove();
  void showTree();
  void refuseFullList();
  bool engineKey();
  std::string documentReply();

  const Ui ui_;
  GameContext& ctx_;
  Settings& settings_;
  GameRecord& game_;
  EditorState& ed_;
  std::string command_;        // the reply acted on; "EXIT" ends the editor
  bool typedReply_ = false;    // this pass's reply replaced the stored entry
  ReplySource* document_;      // the document in document mode, else null
  bool confirmAgain_ = false;  // a new game offers the document's current text again
  CollectionTree* tree_;       // the game directory's tree for F3, or null
  EditorEngine ownEngine_;     // the engine of F4 and F5 when the caller holds none
  EditorEngine& engine_;
};

// F4 and F5: the engine's word in the message area, which gets the legend back after it.
bool EditorLoop::engineKey() {
  if (command_ == kEngineKeyReply)
    ShowEngineThoughts(ui_, ctx_, settings_, engine_);
  else if (command_ == kAnalyseKeyReply)
    AnalyseGameInEditor(ui_, ctx_, settings_, engine_);
  else
    return false;
  command_.clear();
  legend();
  return true;
}

void EditorLoop::message(const std::string& text) {
  ClearMessageArea(ui_);
  ui_.pc.screen().print(text);
}

void EditorLoop::start() {
  legend();
  DrawScoreFrame(ui_);
  // A record never entered or loaded stands at ply 0; its first entry is ply 1.
  if (game_.ply < 1) game_.ply = 1;
  if (game_.ply > kMoveCapacity) game_.ply = kMoveCapacity;
  ed_.sideToMove = game_.ply % 2 == 0 ? 1 : 0;
  ed_.scoreRow = kFirstScoreRow;
  ed_.gotoTarget = 0;
  if (ed_.redisplayFlag == 1) {
    ed_.scoreRow = ShowMovesSoFar(ui_, game_, game_.ply);
    ed_.redisplayFlag = 0;
  }
}

// Each annotation standing at this ply is shown in turn (passed over in a silent jump, which
// writes nothing until it ends).
void EditorLoop::showAnnotations() {
  while (AnnotationAtThisPly(game_)) annotate();
}

void EditorLoop::annotate() {
  AnnotationEditor(ui_, game_, ed_);
  if (ed_.gotoTarget >= 0) legend();
}

void EditorLoop::endReplayIfDone() {
  if (std::abs(ed_.gotoTarget) != game_.ply && !entry().empty()) return;
  if (ed_.gotoTarget < 0) {
    redrawBoard();
    ed_.scoreRow = kFirstScoreRow;
    legend();
  }
  ed_.gotoTarget = 0;
}

void EditorLoop::run() {
  start();
  for (;;) {
    if (command_ == kExit) return;
    showAnnotations();
    if (ed_.scoreRow > kLastScoreRow) ed_.scoreRow = RepageScorePanel(ui_, game_, game_.ply);
    endReplayIfDone();
    if (ed_.gotoTarget >= 0) ShowEntryMarker(ui_, game_, game_.ply, ed_.scoreRow);
    if (ed_.gotoTarget == 0) {
      const std::string stored = entry();
      command_ = document_ != nullptr ? documentReply() : MoveInput(ui_, ctx_, entry());
      typedReply_ = entry() != stored;
      if (engineKey()) continue;
    } else {
      command_ = entry();
      typedReply_ = false;
    }
    act();
  }
}

void EditorLoop::act() {
  std::string& result = game_.headings[7];
  const std::string& ownerColour = game_.headings[6];
  switch (ClassifyCommand(command_)) {
    case EditorCommand::Discard:
      entry().clear();
      break;
    case EditorCommand::Draw:
      result = "Draw";
      command_ = kExit;
      break;
    case EditorCommand::Lost:
      result = ResultAfterLoss(ownerColour, ed_.sideToMove, result);
      command_ = kExit;
      break;
    case EditorCommand::Score:
      result = ResultOfScore(ownerColour, command_, result);
      command_ = kExit;
      break;
    case EditorCommand::Annotate:
      annotate();
      break;
    case EditorCommand::CapturedPieces:
      CapturedPiecesCommand(ui_, ctx_, settings_);
      legend();
      break;
    case EditorCommand::SwitchNotation:
      ChooseTranslation(ui_.pc, settings_);
      legend();
      break;
    case EditorCommand::TurnBoard:
      ed_.boardTurned = ed_.boardTurned == 0 ? 1 : 0;
      SelectBoardWindow(ui_);
      DrawBoardLabels(ui_.pc, ed_.boardTurned);
      redrawBoard();
      legend();
      break;
    case EditorCommand::Goto:
      replayTo(false);
      break;
    case EditorCommand::Jump:
      replayTo(true);
      break;
    case EditorCommand::Memorize:
      memorize();
      break;
    case EditorCommand::NewGame:
      newGame();
      break;
    case EditorCommand::Insert:
      insert();
      break;
    case EditorCommand::Delete:
      DeleteEntry(game_, game_.ply);
      break;
    case EditorCommand::Exit:
      exitEditor();
      break;
    case EditorCommand::Pass:
      break;
    case EditorCommand::Opening:
      showOpening();
      break;
    case EditorCommand::PositionTree:
      showTree();
      break;
    case EditorCommand::Move:
      playMove();
      break;
  }
}

// Going back means starting again from the initial position; the loop then processes the
// stored entries up to the target, with display (goto) or silently (jump).
void EditorLoop::replayTo(bool silent) {
  const int target = GotoPrompt(ui_.pc, ctx_, settings_);
  ed_.gotoTarget = target;
  const bool back = game_.ply > target;
  if (back) ResetToInitialPositionOnScreen(ui_.pc, ctx_, settings_);
  if (!silent) {
    if (back) DrawScoreFrame(ui_);
    legend();
    return;
  }
  ClearMessageArea(ui_);
  ui_.pc.screen().printLine("Jumping to move #" + MoveNumberOfTarget(target));
  if (target == 0) legend();
  DrawScoreFrame(ui_);
  ed_.scoreRow = kFirstScoreRow;
  ed_.gotoTarget = -target;
}

void EditorLoop::memorize() {
  message("Memorizing position! ");
  ed_.memorizedPly = 2 * ((game_.ply - 1) / 2) + 1;
  PAUSE2(ui_);
  legend();
}

// The opening of the position on the board: that of the moves before the entry being made.
// It takes the message area until a key, then the legend returns; a data set that cannot be
// read is said there too.
void EditorLoop::showOpening() {
  std::string text;
  try {
    const Opening* opening = OpeningOfGame(StandardOpenings(), game_, game_.ply - 1);
    text = opening == nullptr ? "No opening name for this position"
                              : opening->eco + " " + Utf8ToCp437(opening->name);
  } catch (const OpeningDataError& error) {
    text = Utf8ToCp437(error.what());
  }
  ClearMessageArea(ui_);
  ui_.pc.screen().printLine(text);
  PAUSE2(ui_);
  legend();
}

// The reply may move the ply (a restored position), so the text goes to the entry of the
// ply the reply stands for.
std::string EditorLoop::documentReply() {
  std::string text = entry();
  const bool again = ed_.documentMode == 2 || confirmAgain_;
  confirmAgain_ = false;
  std::string reply = document_->nextReply(text, again);
  entry() = text;
  return reply;
}

void EditorLoop::newGame() {
  ctx_.gameName = "";
  if (document_ != nullptr) {
    // The document's current text becomes the first entry of the new game, offered again.
    const std::string kept = entry();
    ClearGame(game_, ed_);
    redrawBoard();
    ed_.documentMode = 1;
    game_.moves[1] = kept;
    confirmAgain_ = true;
    DrawScoreFrame(ui_);
    return;
  }
  ClearMessageArea(ui_);
  ClearGameOnScreen(ui_.pc, ctx_, settings_);
  legend();
  DrawScoreFrame(ui_);
}

void EditorLoop::insert() {
  if (MoveListFull(game_)) {
    refuseFullList();
    return;
  }
  SelectScoreWindow(ui_);
  ui_.pc.screen().locate(ed_.scoreRow, EntryColumn(ed_.sideToMove) - 1);
  ui_.pc.screen().print(" Inserting");
  InsertEntry(game_, game_.ply);
}

void EditorLoop::exitEditor() {
  command_ = kExit;
  // Leaving at the end of the game marks where it stops.
  if (game_.moveCount == game_.ply && entry().empty()) entry() = "Stop";
}

// The notice takes the message area, where the legend stands: it waits for a key, and the
// legend comes back after it.
void EditorLoop::refuseFullList() {
  ui_.pc.beep();
  message("Move list is full ");
  PAUSE2(ui_);
  legend();
}

// The tree takes the message area; a move chosen from it is played as if it had been typed
// at the entry, so the rules check it and it replaces the stored entry.
void EditorLoop::showTree() {
  command_.clear();
  if (tree_ == nullptr) {
    ui_.pc.beep();
    return;
  }
  const std::optional<std::string> chosen = ShowPositionTree(ui_, game_, *tree_);
  legend();
  if (!chosen) return;
  StartEntryText(ui_, ed_);
  ui_.pc.screen().print(*chosen);
  entry() = *chosen;
  command_ = upperCase(*chosen);
  typedReply_ = true;
  act();
}

void EditorLoop::playMove() {
  // Entry 200 is the last the list holds; it takes "Stop", never a move.
  if (game_.ply >= kMoveCapacity) {
    if (ed_.gotoTarget < 0) redrawBoard();
    ed_.gotoTarget = 0;
    if (typedReply_) entry().clear();
    refuseFullList();
    return;
  }
  const bool silent = ed_.gotoTarget < 0;
  ScreenBoardView view(ui_.pc, ed_, settings_);
  MoveState move =
      ProcessMove(game_.board, entry(), game_.ply, settings_.translation, &view, silent);
  command_.clear();  // the move was the reply; it does not end the editor
  if (move.ok()) {
    ++game_.ply;
    if (game_.moveCount < game_.ply) game_.moveCount = game_.ply;
    ed_.sideToMove = game_.ply % 2 == 0 ? 1 : 0;
    if (ed_.sideToMove == 0 && ed_.gotoTarget >= 0) ++ed_.scoreRow;
    ApplyMove(game_.board, move);
    if (document_ != nullptr) {
      document_->accepted(game_.moves[static_cast<size_t>(game_.ply - 1)]);
      ed_.documentMode = 1;
    }
    return;
  }
  ui_.pc.beep();
  if (document_ != nullptr) {
    ed_.documentMode = 2;  // the document offers the refused text again
    return;
  }
  if (ed_.gotoTarget < 0) {
    legend();
    redrawBoard();
  }
  ed_.gotoTarget = 0;
  entry() += "~";
}

}  // namespace

void EditGame(const Ui& ui, GameContext& ctx, Settings& settings, EditorServices services) {
  EditorLoop loop(ui, ctx, settings, nullptr, services);
  loop.run();
}

void EditGame(const Ui& ui, GameContext& ctx, Settings& settings, ReplySource& document) {
  EditorLoop loop(ui, ctx, settings, &document, {});
  loop.run();
}

void ResetToInitialPositionOnScreen(Pc& pc, GameContext& ctx, const Settings& settings) {
  ResetToInitialPosition(ctx.game, ctx.editor);
  pc.screen().printLine("Initializing all pointers");
  RedrawBoard(pc, settings, ctx.game.board, ctx.editor.boardTurned);
}

void ClearGameOnScreen(Pc& pc, GameContext& ctx, const Settings& settings) {
  ClearGame(ctx.game, ctx.editor);
  pc.screen().printLine("Initializing all pointers");
  RedrawBoard(pc, settings, ctx.game.board, ctx.editor.boardTurned);
}

}  // namespace mdx
