#include "shell/options_screen.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "base/text.h"
#include "display/screen_layout.h"
#include "rules/process_move.h"
#include "shell/settings_file.h"
#include "ui/input.h"
#include "ui/line_editor.h"
#include "ui/screen_write.h"
#include "ui/widgets.h"

namespace mdx {

namespace {

constexpr int kFieldEnd = 79;  // the last column inside the frame

// The display modes of the Up/Down item, index 1 first.
constexpr std::array<DisplayMode, 4> kDisplayModes = {DisplayMode::Monochrome, DisplayMode::EgaText,
                                                      DisplayMode::Cga, DisplayMode::Ega};
struct ColourItem {
  const char* label;  // 31 characters
  int attribute;
  int lo, hi;
};

constexpr std::array<ColourItem, 7> kColourItems = {{
    {"Changing light square colors = ", 1, 1, 63},
    {"Changing dark square colors  = ", 2, 1, 63},
    {"Changing light colored pieces= ", 3, 0, 63},
    {"Changing dark colored pieces = ", 4, 0, 63},
    {"Changing rank/file labels    = ", 5, 1, 63},
    {"Changing scoresheet colors   = ", 6, 1, 63},
    {"Changing background color    = ", 0, 0, 63},
}};

// The palette entries the screen fills in when they are 0.
constexpr std::array<std::pair<int, int>, 5> kPaletteDefaults = {
    {{1, 4}, {2, 1}, {3, 63}, {5, 3}, {6, 6}}};

// +1 for Up, -1 for Down, 0 for any other key.
int ArrowStep(const KeyEvent& key) {
  if (key.isExtended(kScanUp)) return 1;
  if (key.isExtended(kScanDown)) return -1;
  return 0;
}

// The 1-based index of a choice, 1 when it is none of them.
template <typename Choice, size_t N>
int ChoiceIndex(const std::array<Choice, N>& choices, Choice current) {
  auto it = std::find(choices.begin(), choices.end(), current);
  return it == choices.end() ? 1 : static_cast<int>(it - choices.begin()) + 1;
}

std::string_view NameOf(std::string_view name) { return name; }
std::string_view NameOf(DisplayMode mode) { return DisplayModeName(mode); }

// Up and Down step through the choices at (row, 4), shown by name, until Enter; returns the
// one chosen.
template <typename Choice, size_t N>
Choice ChooseByArrows(Pc& pc, int row, const char* label, const std::array<Choice, N>& choices,
                      Choice current) {
  int index = ChoiceIndex(choices, current);
  KeyEvent key;
  do {
    pc.screen().locate(row, 4);
    pc.screen().print(label + std::string(NameOf(current)) + repeat(' ', 20));
    key = WaitKey(pc);
    index = WrapStep(index, ArrowStep(key), 1, static_cast<int>(N));
    current = choices[static_cast<size_t>(index - 1)];
  } while (!key.is(kCharEnter));
  return current;
}

// The line editor on a field after its label; Escape keeps the old value, and the field
// shows it again in place of what was typed.
std::string EditField(Pc& pc, int row, const char* label, const std::string& value) {
  pc.screen().locate(row, 4);
  pc.screen().print(label);
  const int start = pc.screen().col();
  LineEditResult edited = EDITLIN2(pc, value);
  if (!edited.escaped()) return edited.text;
  // The field reaches to column 79, inside the frame.
  const auto width = static_cast<size_t>(kFieldEnd - start + 1);
  std::string shown = value.substr(0, width);
  shown.resize(width, ' ');
  WriteAt(pc, row, start, shown);
  return value;
}

bool OffersColours(DisplayMode mode) {
  return mode != DisplayMode::Monochrome && mode != DisplayMode::Cga;
}

void EditColours(Pc& pc, Settings& settings) {
  TextScreen& screen = pc.screen();
  for (int i = 0; i <= 6; ++i) {
    screen.foreground(i);
    screen.locate(24, 43 + 2 * i);
    screen.print("\xDB ");
  }
  for (size_t item = 0; item < kColourItems.size(); ++item) {
    const ColourItem& colour = kColourItems[item];
    int& value = settings.palette[static_cast<size_t>(colour.attribute)];
    screen.locate(23, 41);
    screen.print(std::string(colour.label) + (item == 0 ? "" : "  "));
    KeyEvent key;
    do {
      key = WaitKey(pc);
      value = WrapStep(value, ArrowStep(key), colour.lo, colour.hi);
      screen.locate(23, 72);
      screen.print(numberText(value) + " ");
      pc.setPaletteEntry(colour.attribute, value);
    } while (!key.is(kCharEnter));
  }
}

}  // namespace

int WrapStep(int value, int step, int lo, int hi) {
  value += step;
  if (step > 0 && value > hi) return lo;
  if (step < 0 && value < lo) return hi;
  return value;
}

void OptionsScreen(Pc& pc, Settings& settings) {
  TextScreen& screen = pc.screen();
  // The frame over the message area.
  ClearMessageWindow(pc);
  int left = 1, right = TextScreen::kCols, top = kMessageTop, bottom = kMessageBottom;
  BOX2(pc, left, right, top, bottom, 1);

  // The old mode, and defaults for what is empty.
  const DisplayMode oldMode = settings.displayMode;
  for (auto [entry, colour] : kPaletteDefaults) {
    int& value = settings.palette[static_cast<size_t>(entry)];
    if (value == 0) value = colour;
  }
  if (settings.translation.empty()) settings.translation = "English algebraic";
  if (settings.displayMode == DisplayMode::Unset) settings.displayMode = DisplayMode::Monochrome;

  // The fields.
  screen.locate(kMessageTop, 6);
  screen.print("Options:");
  settings.gameDirectory =
      StoredDirectory(EditField(pc, 21, "Default directory = ", settings.gameDirectory));
  settings.ownerName = EditField(pc, 22, "Owner = ", settings.ownerName);
  settings.displayMode = ChooseByArrows(pc, 23, "Display = ", kDisplayModes, settings.displayMode);
  settings.translation = std::string(ChooseByArrows(pc, 24, "Translation = ", kTranslationChoices,
                                                    std::string_view(settings.translation)));

  // The palette, while an EGA screen is active before and after.
  if (OffersColours(settings.displayMode) && OffersColours(oldMode)) EditColours(pc, settings);

  // Saving: the whole file at once.
  left = 2, right = 79, top = 21, bottom = 24;
  BOX2(pc, left, right, top, bottom, 0);
  screen.locate(22, 11);
  screen.print("Saving options to MARDOVEX.DAT");
  WriteSettingsFile(pc.channels(), settings);
}

}  // namespace mdx
