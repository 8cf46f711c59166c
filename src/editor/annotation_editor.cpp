#include "editor/annotation_editor.h"

#include <string>
#include <string_view>

#include "base/text.h"
#include "display/mouse_input.h"
#include "display/screen_layout.h"
#include "game/annotation.h"
#include "game/annotation_list.h"
#include "textedit/screen_editor.h"
#include "ui/input.h"
#include "ui/screen_write.h"

namespace mdx {

namespace {

constexpr size_t kPrefixLength = 5;  // the ply number in four characters and ":"
// Shown at the end of the title row when a text goes on past the rows below it.
constexpr std::string_view kMoreFollows = "(more follows)";
constexpr int kLastAnnotationSlot = kAnnotationCapacity + 1;

std::string& AtPointer(GameRecord& game) {
  return game.annotations[static_cast<size_t>(game.annotationPointer)];
}

// The size test matters because substr throws when the start lies past the end; a line of five
// characters or fewer gives an empty text.
std::string TextOf(const std::string& annotation) {
  return annotation.size() > kPrefixLength ? annotation.substr(kPrefixLength) : std::string();
}

void MarkMoreFollows(Pc& pc) {
  WriteAt(pc, kMessageTop, TextScreen::kCols - static_cast<int>(kMoreFollows.size()) + 1,
          kMoreFollows);
}

// The annotation's text edited in place; its ply prefix stays.
void EditAnnotation(const Ui& ui, GameRecord& game) {
  TextScreen& screen = ui.pc.screen();
  ClearMessageWindow(ui.pc);
  screen.printLine("Annotation Editor:");
  std::string& annotation = AtPointer(game);
  std::string prefix = annotation.substr(0, kPrefixLength);
  prefix.resize(kPrefixLength, ' ');  // a short line from a file keeps its text at character 6
  // The editor keeps what does not fit on its rows as it is, unseen: the title says so.
  const int first = screen.row();
  if (GoesOnPastTheRows(TextOf(annotation), first)) MarkMoreFollows(ui.pc);
  screen.locate(first, 1);
  const std::string edited = SCRNEDIT(ui, TextOf(annotation));
  annotation = prefix + trimRight(edited);
  ++game.annotationPointer;
}

void AskToDelete(const Ui& ui, GameRecord& game) {
  TextScreen& screen = ui.pc.screen();
  screen.locate(kMessageBottom, 2);
  screen.print("*** Delete this annotation? (Yes/<N>o) ***");
  if (upperCase(ONEKEY2(ui)) == "Y") DeleteAnnotation(game, game.annotationPointer);
}

void NewAnnotation(const Ui& ui, GameRecord& game) {
  TextScreen& screen = ui.pc.screen();
  if (AnnotationListFull(game)) {
    screen.printLine("Out of annotation space");
    PAUSE2(ui);
    return;
  }
  screen.printLine();
  StoreAnnotation(game, SCRNEDIT(ui, ""));
}

}  // namespace

bool AnnotationAtThisPly(const GameRecord& game) {
  const int pointer = game.annotationPointer;
  // The range is tested before the pointer is used as an index.
  return pointer >= 1 && pointer <= kLastAnnotationSlot &&
         AnnotationPly(game.annotations[static_cast<size_t>(pointer)]) == game.ply;
}

void AnnotationEditor(const Ui& ui, GameRecord& game, const EditorState& editor) {
  const bool here = AnnotationAtThisPly(game);
  if (editor.gotoTarget < 0) {  // a silent jump passes what stands here
    if (here) ++game.annotationPointer;
    return;
  }
  ClearMessageArea(ui);
  SetPointerShape(ui, PointerShape::Arrow);
  TextScreen& screen = ui.pc.screen();
  screen.print("Annotation Editor:");
  if (!here) {
    NewAnnotation(ui, game);
    return;
  }
  screen.printLine(" <(Q)uit>  (D)elete  (E)dit");
  // Laid out on the rows as the editor lays it out, so a text that fills them shows whole.
  if (ShowLaidOut(ui.pc, TextOf(AtPointer(game)))) MarkMoreFollows(ui.pc);
  const std::string answer = upperCase(ONEKEY2(ui));
  if (answer == "E") {
    EditAnnotation(ui, game);
  } else if (answer == "D") {
    AskToDelete(ui, game);
  } else {
    ++game.annotationPointer;  // seen
  }
}

}  // namespace mdx
