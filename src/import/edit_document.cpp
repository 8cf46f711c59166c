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

void EditDocument(Pc& pc, GameContext& ctx, Settings& settings, ImportValues& values,
                  int mouseFlag) {
  if (values.documentName.empty()) {
    values.documentName = "Document";
    values.documentExtension = "DAT";
  }
  TextScreen& screen = pc.screen();
  ClearMessageArea(pc, settings.displayMode);
  screen.printLine("Document editor: " + ShownName(values.documentDirectory));
  const FileSpec chosen =
      DOSFILES(pc, mouseFlag,
               FileSpec{values.documentDirectory, values.documentName, values.documentExtension});
  if (chosen.cancelled()) return;
  if (upperCase(chosen.extension) == kCopyExtension) {
    ClearMessageWindow(pc);
    screen.locate(kMessageTop, 1);
    screen.print("A ." + std::string(kCopyExtension) + " file is a document's copy! ");
    PAUSE2(pc, mouseFlag);
    return;
  }
  if (!MayDropGame(pc, ctx, settings, mouseFlag)) return;
  values.documentDirectory = chosen.directory;
  values.documentName = chosen.name;
  values.documentExtension = chosen.extension;
  const std::string base = chosen.directory + chosen.name;
  const std::string input = base + "." + chosen.extension;
  const std::string output = base + "." + kCopyExtension;

  ClearMessageWindow(pc);
  screen.locate(kMessageTop, 1);
  screen.printLine(ShownName(output) + " being created!");
  pc.delaySeconds(2);
  Channels& channels = pc.channels();
  DocumentText document(OpenImportText(pc.dos(), input), input);
  channels.open(kDocumentOutputChannel, output, OpenMode::Output);

  // Only now that both files are open is the game in memory given up.
  ctx.gameName = "";
  ClearHeadings(ctx.game);
  ClearGame(ctx.game, ctx.editor);
  MarkKept(ctx);  // the moves taken from the document are the changes
  RedrawBoard(pc, settings, ctx.game.board, ctx.editor.boardTurned);
  ctx.editor.documentMode = 1;
  ExtractionState& state = values.extraction;
  state.insertToggle = 0;
  state.textRow = 21;
  state.textColumn = 1;

  DocumentExtraction extraction(pc, settings, mouseFlag, ctx.game, ctx.editor, state, document);
  EditGame(pc, ctx, settings, mouseFlag, extraction);
  channels.close(kDocumentOutputChannel);
}

}  // namespace mdx
