/*
 * Steps a setting through a ring of translation names with the arrow keys, storing each step at
 * once, until Enter ends the loop.
 */
#include "editor/translation_choice.h"

#include <array>

#include "base/text.h"
#include "display/screen_layout.h"
#include "rules/process_move.h"
#include "ui/input.h"

namespace mdx {

namespace {

constexpr const auto& kTranslations = kTranslationChoices;

size_t IndexOf(std::string_view name) {
  for (size_t i = 1; i < kTranslations.size(); ++i)
    if (kTranslations[i] == name) return i;
  return 0;
}

}  // namespace

std::string StepTranslation(std::string_view current, int step) {
  const int count = static_cast<int>(kTranslations.size());
  // Adding the count keeps the sum from going negative: from entry 0 of 6, step -1 gives (0 - 1 +
  // 6) % 6 = 5.
  const int next = (static_cast<int>(IndexOf(current)) + step % count + count) % count;
  return std::string(kTranslations[static_cast<size_t>(next)]);
}

void ChooseTranslation(Pc& pc, Settings& settings) {
  std::string& translation = settings.translation;
  ClearMessageArea(Ui{.pc = pc, .displayMode = settings.displayMode});
  TextScreen& screen = pc.screen();
  KeyEvent key;
  do {
    screen.locate(kMessageTop, 1);
    const int padding = 25 - static_cast<int>(translation.size());
    screen.print("Translation = " + translation + repeat(' ', padding));
    key = WaitKey(pc);
    int step = 0;
    if (key.isExtended(kScanUp)) step = 1;
    if (key.isExtended(kScanDown)) step = -1;
    // Other keys, Enter included, step by 0, which keeps a known name and turns an unknown one
    // into the first.
    translation = StepTranslation(translation, step);
  } while (!key.is(kCharEnter));
}

}  // namespace mdx
