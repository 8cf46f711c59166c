#include "editor/heading_editor.h"

#include <array>
#include <string>

#include "base/text.h"
#include "openings/opening_data.h"
#include "ui/input.h"

namespace mdx {

namespace {

// A text field of the heading screen. heading 0 stands for the owner's name.
struct TextField {
  int row, col;
  const char* label;
  int heading;
  int start, width;         // where a new value is typed and how much is blanked first
  const char* emptyBefore;  // value offered when the field is empty on arrival
  const char* emptyAfter;   // value taken (and shown) when the field is left empty
};

constexpr std::array<TextField, 3> kUpperFields = {{
    {20, 1, "Tournament = ", 1, 14, 60, nullptr, nullptr},
    {21, 1, "Date/game no. = ", 2, 17, 20, nullptr, "999999"},
    {22, 1, "Opening = ", 5, 11, 40, nullptr, "Not defined"},
}};

// Rows 23 and 24: the opponent above the owner, each with a rating.
constexpr std::array<TextField, 4> kPlayerFields = {{
    {23, 1, "", 3, 1, 40, "Opponent", nullptr},
    {23, 50, "Rating = ", 4, 59, 10, nullptr, nullptr},
    {24, 1, "", 0, 1, 40, nullptr, nullptr},
    {24, 50, "Rating = ", 8, 59, 10, nullptr, nullptr},
}};

std::string& FieldValue(GameRecord& game, int heading) {
  return heading == 0 ? game.ownerName : game.headings[static_cast<size_t>(heading)];
}

// offered, when not empty, replaces the value on arrival; Backspace then edits it.
void EditTextField(Pc& pc, GameRecord& game, const TextField& field,
                   const std::string& offered = {}) {
  TextScreen& screen = pc.screen();
  std::string& value = FieldValue(game, field.heading);
  if (field.emptyBefore != nullptr && value.empty()) value = field.emptyBefore;
  if (!offered.empty()) value = offered;
  screen.locate(field.row, field.col);
  screen.print(field.label);
  screen.print(value);
  const KeyEvent key = WaitKey(pc);
  if (!key.is(kCharEnter)) {
    screen.locate(field.row, field.start);
    screen.printLine(repeat(' ', field.width));
    // Any key but Enter starts a new value; a control or extended key starts it empty,
    // so that no control byte ever reaches the heading (or the game file).
    if (!offered.empty() && key.is(kCharBackspace)) {
      value.pop_back();
    } else {
      value = key.printable() ? key.text() : std::string();
    }
    screen.locate(field.row, field.start);
    GETSTR(pc, value);
  }
  if (field.emptyAfter != nullptr && value.empty()) {
    value = field.emptyAfter;
    screen.locate(field.row, field.start);
    screen.print(value + repeat(' ', 20));
  }
}

// The owner's colour: "B" or "b" gives Black, any other key White; Enter keeps a value.
void EditColour(Pc& pc, GameRecord& game) {
  TextScreen& screen = pc.screen();
  std::string& colour = game.headings[6];
  screen.locate(22, 49);
  screen.print(" as " + colour);
  const KeyEvent key = WaitKey(pc);
  if (!key.is(kCharEnter) || colour.empty()) {
    colour = (key.is('B') || key.is('b')) ? "Black" : "White";
    screen.locate(22, 53);
    screen.print(colour + repeat(' ', 10));
  }
}

std::string ResultOfKey(const KeyEvent& key) {
  struct KeyResult {
    const char* keys;
    const char* result;
  };
  static constexpr std::array<KeyResult, 3> kResults = {{
      {"0Ll", "Loss"},
      {"=Dd", "Draw"},
      {"1Ww", "Win"},
  }};
  if (!key.extended()) {
    for (const KeyResult& r : kResults)
      if (std::string_view(r.keys).find(static_cast<char>(key.character)) != std::string_view::npos)
        return r.result;
  }
  return "?";
}

void EditResult(Pc& pc, GameRecord& game) {
  TextScreen& screen = pc.screen();
  std::string& result = game.headings[7];
  screen.locate(22, 65);
  screen.print("Result = " + result);
  const KeyEvent key = WaitKey(pc);
  if (!key.is(kCharEnter) || result.empty()) result = ResultOfKey(key);
  screen.locate(22, 74);
  screen.print(repeat(' ', 7));
  screen.locate(22, 74);
  screen.print(result);
}

// The heading text of the game's opening when the Opening heading names none, else "".
std::string OfferedOpening(const OpeningNames* names, const GameRecord& game) {
  if (names == nullptr) return {};
  const Opening* opening = OpeningForHeading(*names, game);
  return opening == nullptr ? std::string() : HeadingTextOf(*opening);
}

}  // namespace

void HeadingEditor(Pc& pc, GameRecord& game) {
  const OpeningNames* names = nullptr;
  try {
    names = &StandardOpenings();
  } catch (const OpeningDataError&) {
    // Without the data set the field is edited as it always was.
  }
  HeadingEditor(pc, game, names);
}

void HeadingEditor(Pc& pc, GameRecord& game, const OpeningNames* names) {
  const std::string opening = OfferedOpening(names, game);
  for (const TextField& field : kUpperFields)
    EditTextField(pc, game, field, field.heading == 5 ? opening : std::string());
  EditColour(pc, game);
  EditResult(pc, game);
  for (const TextField& field : kPlayerFields) EditTextField(pc, game, field);
  pc.screen().clearWindow();
}

}  // namespace mdx
