/*
 * Turns a text document into a game by running the editor with a DocumentExtraction as its source
 * of replies. The questions and both opens come first, because the game in memory is emptied right
 * after them. The document, the copy's channel and the extraction then serve the whole of
 * EditGame.
 */
#include "import/edit_document.h"

#include "base/text.h"
#include "display/board_drawing.h"
#include "display/screen_layout.h"
#include "editor/drop_question.h"
#include "editor/edit_game.h"
#include "files/file_prompt.h"
#include "game/game_changes.h"
#include "game/game_headings.h"
#include "game/game_operations.h"
#include "import/document_extraction.h"
#include "ui/input.h"
#include "ui/pc/cp437.h"

namespace mdx {

namespace {

constexpr const char* kCopyExtension = "EDT";

}  // namespace

void EditDocument(const Ui& ui, GameContext& ctx, Settings& settings, ImportValues& values) {
  if (values.documentName.empty()) {
    values.documentName = "Document";
    values.documentExtension = "DAT";
  }
  TextScreen& screen = ui.pc.screen();
  ClearMessageArea(ui);
  screen.printLine("Document editor: " + ShownName(values.documentDirectory));
  const FileSpec chosen = DOSFILES(
      ui, FileSpec{values.documentDirectory, values.documentName, values.documentExtension});
  if (chosen.cancelled()) return;
  // The copy is named after the document with this extension, so such a document would be opened
  // for output over itself. Upper-casing catches "edt" too.
  if (upperCase(chosen.extension) == kCopyExtension) {
    ClearMessageWindow(ui.pc);
    screen.locate(kMessageTop, 1);
    screen.print("A ." + std::string(kCopyExtension) + " file is a document's copy! ");
    PAUSE2(ui);
    return;
  }
  if (!MayDropGame(ui, ctx)) return;
  // Remembered only once the user agrees to drop the game; a refusal leaves the earlier document
  // as the next one offered.
  values.documentDirectory = chosen.directory;
  values.documentName = chosen.name;
  values.documentExtension = chosen.extension;
  const std::string base = chosen.directory + chosen.name;
  const std::string input = base + "." + chosen.extension;
  const std::string output = base + "." + kCopyExtension;

  ClearMessageWindow(ui.pc);
  screen.locate(kMessageTop, 1);
  screen.printLine(ShownName(output) + " being created!");
  ui.pc.delaySeconds(2);
  Channels& channels = ui.pc.channels();
  // Opened before the copy, so a failure here leaves an earlier copy of that name as it was.
  DocumentText document(OpenImportText(ui.pc.dos(), input), input);
  channels.open(kChannelDocument, output, OpenMode::Output);

  // Only now that both files are open is the game in memory given up.
  ctx.gameName = "";
  ClearHeadings(ctx.game);
  ClearGame(ctx.game, ctx.editor);
  MarkKept(ctx);  // the moves taken from the document are the changes
  RedrawBoard(ui.pc, settings, ctx.game.board, ctx.editor.boardTurned);
  ctx.editor.documentMode = 1;
  ExtractionState& state = values.extraction;
  // The state outlasts this call: a toggle left at 1 by an earlier document must be reset, while
  // the memorized boards stay.
  state.insertToggle = 0;
  state.textRow = 21;
  state.textColumn = 1;

  DocumentExtraction extraction(ui, settings, ctx.game, ctx.editor, state, document);
  EditGame(ui, ctx, settings, extraction);
  channels.close(kChannelDocument);
}

}  // namespace mdx
