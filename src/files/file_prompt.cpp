/*
 * Runs the filename prompt in stages: the first key picks the way, an optional line edit supplies
 * typed text, and an optional list turns the name into a chosen file. DOSFILES works on a copy of
 * the caller's file and leaves through Cancelled whenever no choice results, so the extension
 * alone tells the caller. PICKGAME runs the same prompt, then widens a short name that did not
 * come from the list. Columns are measured from the cursor at entry, so the caller places it
 * first.
 */
#include "files/file_prompt.h"

#include <algorithm>
#include <string>

#include "base/text.h"
#include "files/file_list.h"
#include "ui/input.h"
#include "ui/line_editor.h"
#include "ui/pc/cp437.h"
#include "ui/screen_write.h"

namespace mdx {
namespace {

constexpr std::string_view kLabel = "Filename = ";

int Length(const std::string& text) { return static_cast<int>(text.size()); }

bool EndsWithSeparator(const std::string& text) {
  return !text.empty() && (text.back() == '/' || text.back() == '\\');
}

// Waits for the first key, or a click inside the shown name (which counts as Enter);
// clicks anywhere else are passed over.
KeyMouse FirstKey(const Ui& ui, int row, int first, int end) {
  // The mouse pointer is shown only during the wait, so it is hidden again before the caller
  // writes over the name.
  for (;;) {
    if (ui.mouseFlag != 0) ShowMouse(ui.pc);
    const KeyMouse input = WaitKeyMouse(ui);
    if (ui.mouseFlag != 0) HideMouse(ui.pc);
    if (!input.click()) return input;
    const TextCell cell = MouseCell(ui.pc);
    if (cell.row == row && cell.col > first && cell.col < end)
      return {{kCharEnter, kScanEnter}, 0, 0};
  }
}

FileSpec Cancelled(const FileSpec& current) {
  FileSpec result = current;
  result.extension = std::string(kCancelExtension);
  result.listed = false;
  return result;
}

}  // namespace

FileSpec DOSFILES(const Ui& ui, const FileSpec& current, SingleMatch single) {
  TextScreen& screen = ui.pc.screen();
  const int row = screen.row();
  const int col = screen.col();
  const int first = col + Length(std::string(kLabel));  // F
  const std::string shown = ShownName(current.name + "." + current.extension);
  WriteAt(ui.pc, row, col, kLabel);
  WriteAt(ui.pc, row, first, shown);
  int end = first + Length(shown);  // E, the column after the shown text
  // A long name can end beyond the screen, so the cursor is held at the last column.
  screen.locate(row, std::min(end, TextScreen::kCols));

  const KeyMouse key = FirstKey(ui, row, first, end);
  if (key.character == kCharEscape) return Cancelled(current);

  std::string typed;
  bool listRequested = false;
  // A blank is character 32, so like Enter it accepts the shown name; 33 and up becomes the first
  // typed character, and Backspace starts from an empty line.
  if (key.character == kCharBackspace || key.character >= 33) {
    typed = key.character == kCharBackspace ? "" : std::string(1, static_cast<char>(key.character));
    WriteAt(ui.pc, row, first, repeat(' ', end - first + 1));
    screen.locate(row, std::min(first, TextScreen::kCols));
    const LineEditResult edited = EDITLIN2(ui.pc, typed);
    if (edited.escaped()) return Cancelled(current);
    typed = edited.text;
    listRequested = edited.f1();
    end = first + Length(typed);
  } else if (key.character == 0 && key.scan == kScanF1) {
    listRequested = true;
  }

  // The shown name is kept as it is (it may hold dots); only a typed one is split.
  FileSpec result = current;
  // The current file may be an earlier list choice, whose mark must not pass to a name accepted or
  // typed here.
  result.listed = false;
  if (!typed.empty()) {
    // With KASP.GAM current, "games/" becomes "games/KASP.GAM", so the split leaves name and
    // extension unchanged.
    if (EndsWithSeparator(typed)) typed += current.name + "." + current.extension;
    SPLITSPEC(typed, result);
  }

  if (listRequested) {
    // For name AB and extension GAM the list searches "AB*.GAM" in the directory just settled.
    const std::string pattern =
        result.directory + NamePattern(result.name) + "." + result.extension;
    screen.locate(row, std::min(end + 2, TextScreen::kCols));
    const std::string found = DIRLOAD(ui, pattern, single);
    if (found.empty()) return Cancelled(current);
    // Without a dot, npos makes substr take the whole text as the name.
    const size_t dot = found.rfind('.');
    result.name = found.substr(0, dot);
    result.extension = dot == std::string::npos ? "" : found.substr(dot + 1);
    result.listed = true;
  }
  // No name is no answer: the caller gives up as after Escape.
  if (result.name.empty()) return Cancelled(current);
  return result;
}

FileSpec PICKGAME(const Ui& ui, FileSpec current) {
  current.extension = "GAM";
  FileSpec result = DOSFILES(ui, current);
  if (!result.listed && ShownName(result.name).size() < 8 && result.name != "*") {
    result.name = NamePattern(result.name);
  }
  return result;
}

std::string LinkNote(Pc& pc, const std::string& path) {
  const std::optional<std::string> target = pc.dos().linkText(path);
  return target ? " (a link to " + ShownName(*target) + ")" : "";
}

}  // namespace mdx
