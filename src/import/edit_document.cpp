#include "import/edit_document.h"

#include "base/text.h"
#include "display/board_drawing.h"
#include "display/screen_layout.h"
#include "editor/edit_game.h"
#include "files/file_prompt.h"
#include "game/clear_headings.h"
#include "game/game_operations.h"
#include "import/document_extraction.h"
#include "ui/input.h"
#include "ui/pc/cp437.h"

namespace mdx {

namespace {

constexpr const char* kCopyExtension = "EDT";

}  // namespace

void EditDocument(Pc& pc, Session& session) {
  ImportValues& values = session.import;
  if (values.documentName.empty()) {
    values.documentName = "Document";
    values.documentExtension = "DAT";
  }
  TextScreen& screen = pc.screen();
  ClearMessageArea(pc, session.settings.displayMode);
  screen.printLine("Document editor: " + ShownName(session.documentDirectory));
  const FileSpec chosen =
      DOSFILES(pc, session.mouseFlag,
               FileSpec{session.documentDirectory, values.documentName, values.documentExtension});
  if (chosen.cancelled()) return;
  if (upperCase(chosen.extension) == kCopyExtension) {
    ClearMessageWindow(pc);
    screen.locate(kMessageTop, 1);
    screen.print("A ." + std::string(kCopyExtension) + " file is a document's copy! ");
    PAUSE2(pc, session.mouseFlag);
    return;
  }
  session.documentDirectory = chosen.directory;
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
  channels.open(kDocumentInputChannel, input, OpenMode::Input);
  channels.open(kDocumentOutputChannel, output, OpenMode::Output);

  // Only now that both files are open is the game in memory given up.
  session.gameName = "";
  ClearHeadings(session.game);
  ClearGame(session.game, session.editor);
  RedrawBoard(pc, session.settings, session.game.board, session.editor.boardTurned);
  session.editor.documentMode = 1;
  ExtractionState& state = values.extraction;
  state.insertToggle = 0;
  state.textRow = 21;
  state.textColumn = 1;

  DocumentExtraction document(pc, session.settings, session.mouseFlag, session.game, session.editor,
                              state);
  EditGame(pc, session, document);
  channels.close(kDocumentInputChannel);
  channels.close(kDocumentOutputChannel);
}

}  // namespace mdx
