#include "stats/assembler.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "base/text.h"
#include "display/display_mode.h"
#include "display/screen_colours.h"
#include "display/screen_layout.h"
#include "files/file_prompt.h"
#include "stats/criteria.h"
#include "stats/selection.h"
#include "stats/stats_search.h"
#include "ui/input.h"
#include "ui/pc/cp437.h"
#include "ui/screen_write.h"

namespace mdx {

namespace {

constexpr int kPromptRow = 20, kPromptColumn = 25;
constexpr int kStatusBlanks = 55;
constexpr int kEntryBlanks = 5;                            // cleared for a typed rating
constexpr int kRatingBlanks = 15, kDifferenceBlanks = 10;  // after the shown values
constexpr int kSmallest = -32768, kLargest = 32767;

struct Item {
  int row, column;
  const char* text;
};

// The items of the selection screen; the specifiers' markers stand just left of them.
constexpr std::array<Item, 11> kItems = {{
    {21, 20, "(Q)uit"},
    {21, 40, "(C)olor"},
    {21, 60, "(G)o"},
    {22, 20, "(A)ssemble all"},
    {22, 40, "(P)layer/opponent"},
    {23, 20, "(T)ounament"},
    {23, 40, "(D)ate"},
    {24, 20, "(S)core"},
    {24, 40, "(R)atings"},
    {25, 20, "(O)pening"},
    {25, 40, "(N)ame/owner"},
}};

struct SpecifierKey {
  SpecifierBit bit;
  char digit, letter;
  int row, column;  // of its item
};

constexpr std::array<SpecifierKey, 8> kSpecifiers = {{
    {kSpecTournament, '2', 'T', 23, 20},
    {kSpecScore, '3', 'S', 24, 20},
    {kSpecOpening, '4', 'O', 25, 20},
    {kSpecColor, '5', 'C', 21, 40},
    {kSpecPlayer, '6', 'P', 22, 40},
    {kSpecDate, '7', 'D', 23, 40},
    {kSpecRatings, '8', 'R', 24, 40},
    {kSpecOwner, '9', 'N', 25, 40},
}};

struct ScreenColours {
  ColourSetting marker, prompt;
};

// The markers' and the prompt's colours by display mode ("CGA" leaves them).
ScreenColours ColoursFor(DisplayMode mode) {
  if (mode == DisplayMode::Cga) return {};
  if (mode == DisplayMode::Ega) return {{6, -1}, {5, -1}};
  if (mode == DisplayMode::EgaText) return {{6, 2}, {5, 2}};
  return {{14, 1}, {7, 1}};  // "Monochrome"
}

bool IsKey(const std::string& key, std::string_view keys) {
  return key.size() == 1 && keys.find(key[0]) != std::string_view::npos;
}

int Length(const std::string& text) { return static_cast<int>(text.size()); }

struct KeyAnswer {
  char key;  // upper case
  const char* text;
};
constexpr std::array<KeyAnswer, 4> kScoreAnswers = {
    {{'W', "Win"}, {'L', "Loss"}, {'D', "Draw"}, {'A', "?"}}};  // "A": active, unfinished
constexpr std::array<KeyAnswer, 2> kDirectionAnswers = {{{'H', "Higher"}, {'L', "Lower"}}};

// The text of a one-key answer, upper and lower case alike; any other key the default.
template <size_t N>
std::string Answer(const std::string& key, const std::array<KeyAnswer, N>& answers,
                   const char* otherwise) {
  for (const KeyAnswer& a : answers) {
    if (key.size() == 1 && upperChar(key[0]) == a.key) return a.text;
  }
  return otherwise;
}

// Writes a prompt at the prompt's place; the cursor stays after it.
void Prompt(Pc& pc, const std::string& text) { PrintAt(pc, kPromptRow, kPromptColumn, text); }

// A line typed after the prompt, ended by Enter, without its outer blanks.
std::string TextInput(Pc& pc, const std::string& prompt) {
  Prompt(pc, prompt);
  std::string text;
  GETSTR(pc, text);
  return trimLeft(trimRight(text));
}

// One key or click after the prompt.
std::string KeyAfter(const Ui& ui, const std::string& prompt) {
  Prompt(ui.pc, prompt);
  return ONEKEY2(ui);
}

// A rating shown after its label: Enter or Escape keeps it; a character starts typing a
// new one with that character, a key that types none (Backspace, Tab, an arrow) starts it
// empty. The text typed counts as the number it starts with (0 for none), rounded, halves
// to even; one outside the 16-bit range is refused with a beep and the value stays.
int RatingEntry(Pc& pc, const std::string& label, int value, int blanks) {
  Prompt(pc, label + numberText(value) + repeat(' ', blanks));
  const int column = std::min(kPromptColumn + Length(label), TextScreen::kCols);
  const KeyEvent key = WaitKey(pc);
  if (key.is(kCharEnter) || key.is(kCharEscape)) return value;
  WriteAt(pc, kPromptRow, column, repeat(' ', kEntryBlanks));
  pc.screen().locate(kPromptRow, column);
  std::string text = key.printable() ? key.text() : "";
  GETSTR(pc, text);
  const double entered = std::nearbyint(LeadingNumber(text));
  if (entered < kSmallest || entered > kLargest) {
    pc.beep();
    return value;
  }
  return static_cast<int>(entered);
}

void AskRatings(const Ui& ui, Selection& selection, const std::string& owner) {
  RatingLimits& r = selection.ratings;
  r.ownerBase = RatingEntry(ui.pc, owner + " base rating = ", r.ownerBase, kRatingBlanks);
  r.ownerCeiling = RatingEntry(ui.pc, owner + " ceiling rating = ", r.ownerCeiling, kRatingBlanks);
  r.opponentBase = RatingEntry(ui.pc, "Opponent's base rating = ", r.opponentBase, kRatingBlanks);
  r.opponentCeiling =
      RatingEntry(ui.pc, "Opponent's ceiling rating = ", r.opponentCeiling, kRatingBlanks);
  const std::string key = KeyAfter(ui, "Ratings difference <(A)ll>, (H)igher, (L)ower");
  std::string& direction = selection.criteria[kSlotRatings];
  direction = Answer(key, kDirectionAnswers, "All");
  r.minDifference = RatingEntry(ui.pc, direction + " : " + " Miniumum rating difference ",
                                r.minDifference, kDifferenceBlanks);
  r.maxDifference = RatingEntry(ui.pc, direction + " : " + " Maximum rating difference ",
                                r.maxDifference, kDifferenceBlanks);
  OrderRatingLimits(r);
}

// Asks the value of a specifier just turned on.
void AskValue(const Ui& ui, Selection& selection, SpecifierBit bit, const std::string& owner) {
  SearchCriteria& c = selection.criteria;
  switch (bit) {
    case kSpecTournament:
      c[kSlotTournament] = upperCase(TextInput(ui.pc, "Tournament = "));
      break;
    case kSpecScore: {
      const std::string key = KeyAfter(ui, "Search for Wins/Draws/Losses/Active/<Complete>");
      c[kSlotScore] = Answer(key, kScoreAnswers, "All");
      break;
    }
    case kSpecOpening:
      c[kSlotOpening] = upperCase(TextInput(ui.pc, "Opening = "));
      break;
    case kSpecColor:
      c[kSlotColor] =
          upperCase(KeyAfter(ui, "Search for <(W)hite>/(B)lack =")) == "B" ? "Black" : "White";
      break;
    case kSpecPlayer:
      c[kSlotOpponent] = upperCase(TextInput(ui.pc, "Opponent = "));
      SetOpponentPattern(selection.namePattern, c[kSlotOpponent]);
      break;
    case kSpecDate:
      SetDatePattern(selection.namePattern, TextInput(ui.pc, "Date = "));
      break;
    case kSpecRatings:
      AskRatings(ui, selection, owner);
      break;
    case kSpecOwner:
      c[kSlotOwner] = upperCase(TextInput(ui.pc, "Owner = "));
      break;
  }
}

void DrawSelection(Pc& pc, const Selection& selection, const ScreenColours& colours) {
  ClearMessageWindow(pc);
  PrintAt(pc, kPromptRow, 1, "Statistics assembler:" + repeat(' ', kStatusBlanks));
  for (const Item& item : kItems) WriteAt(pc, item.row, item.column, item.text);
  ApplyColours(pc, colours.marker);
  if (selection.specifierMask == 0) {
    WriteAt(pc, 22, 19, "*");
    WriteAt(pc, kPromptRow, kPromptColumn, "Select specifier for compilation of statistics.");
    return;
  }
  WriteAt(pc, kPromptRow, kPromptColumn,
          "Search algorithm = " + numberText(selection.specifierMask));
  for (const SpecifierKey& s : kSpecifiers) {
    if ((selection.specifierMask & s.bit) != 0) WriteAt(pc, s.row, s.column - 1, "*");
  }
}

// The directory and pattern, then the confirmation with the criteria shown; true when
// the search is to run. A cancelled name prompt runs none.
bool ConfirmSearch(const Ui& ui, Settings& settings, Selection& selection,
                   const std::string& owner) {
  ClearMessageWindow(ui.pc);
  ui.pc.screen().printLine("Statistics directory " + ShownName(settings.gameDirectory));
  const FileSpec picked =
      DOSFILES(ui, FileSpec{settings.gameDirectory, selection.namePattern, "GAM"});
  if (picked.cancelled()) return false;
  settings.gameDirectory = picked.directory;
  selection.namePattern = picked.name;

  ClearMessageWindow(ui.pc);
  ui.pc.screen().printLine("Searching algorithms for " +
                           ShownName(settings.gameDirectory + selection.namePattern + ".GAM") +
                           " (<Yes>/No)");
  for (const CriterionLine& line : kCriterionLines) {
    const std::string& text = selection.criteria[static_cast<size_t>(line.slot)];
    if (!text.empty()) WriteAt(ui.pc, line.row, line.column, line.label + text);
  }
  if (!selection.criteria[kSlotRatings].empty())
    WriteAt(ui.pc, 24, 1, RatingsLine(owner, selection));
  const std::string key = ONEKEY2(ui);
  return key != "N" && key != "n";
}

}  // namespace

void AssembleStatistics(const Ui& ui, Settings& settings, const std::string& owner) {
  const ScreenColours colours = ColoursFor(settings.displayMode);
  Selection selection;
  for (;;) {
    DrawSelection(ui.pc, selection, colours);
    ApplyColours(ui.pc, colours.prompt);
    const std::string key = ONEKEY2(ui);
    WriteAt(ui.pc, kPromptRow, kPromptColumn, repeat(' ', kStatusBlanks));
    if (IsKey(key, "0XxQq")) return;
    if (IsKey(key, "Gg")) {
      if (ConfirmSearch(ui, settings, selection, owner))
        RunStatsSearch(ui, settings.gameDirectory, selection, owner);
      continue;
    }
    if (IsKey(key, "1Aa")) {
      AssembleAll(selection);
      continue;
    }
    for (const SpecifierKey& s : kSpecifiers) {
      if (key.size() == 1 && (key[0] == s.digit || upperChar(key[0]) == s.letter)) {
        if (ToggleSpecifier(selection, s.bit)) AskValue(ui, selection, s.bit, owner);
        break;
      }
    }
  }
}

}  // namespace mdx
