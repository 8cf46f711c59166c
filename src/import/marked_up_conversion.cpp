/*
 * Sorts marked-up lines into a converter record and hands the record to the target when a game
 * ends. Control lines set and clear the bits of state_, and content() files other text by the
 * highest bit set. The record is shared with the caller and reused from game to game, so each path
 * that ends or loses a game, except running out of numbers, empties its texts.
 */
#include "import/marked_up_conversion.h"

#include <array>

#include "base/text.h"
#include "game/annotation.h"
#include "import/move_words.h"

namespace mdx {

namespace {

// The heading line of a game's heading block and the field it fills: 1..8 are the
// record's headings, 0 the owner name. Lines 8 and later are ignored.
constexpr std::array<int, 8> kHeadingField = {-1, 1, 2, 5, 3, 4, 0, 8};

}  // namespace

// Takes at most four digits, which endGame ensures by testing the number first. For 45 the padding
// is 4 - 2 = 2 dashes, giving "--45".
std::string FileNumberPart(int number) {
  const std::string digits = std::to_string(number);
  return repeat('-', 4 - static_cast<int>(digits.size())) + digits;
}

void FillConvertedGameRecord(const ConverterRecord& record, GameRecord& game) {
  // The old counts say which slots are in use, so clearing comes before they are overwritten.
  // Otherwise a 30-move game after a 40-move one would keep old entries in slots 31 to 40.
  for (int i = 1; i <= game.moveCount && i <= kMoveCapacity; ++i) game.moves[i].clear();
  for (int i = 1; i <= game.annotationCount && i <= kAnnotationCapacity; ++i)
    game.annotations[i].clear();
  game.headings = record.headings;
  game.headings[6] = "Black";
  game.ownerName = record.ownerName;
  game.annotationCount = static_cast<int>(record.annotations.size());
  for (size_t i = 0; i < record.annotations.size() && i < kAnnotationCapacity; ++i) {
    game.annotations[i + 1] = record.annotations[i];
  }
  game.moveCount = static_cast<int>(record.moves.size());
  for (size_t i = 0; i < record.moves.size() && i < kMoveCapacity; ++i) {
    game.moves[i + 1] = record.moves[i];
  }
  game.annotationPointer = 1;
  game.ply = 1;
}

GameRecord ConvertedGameRecord(const ConverterRecord& record) {
  GameRecord game;
  FillConvertedGameRecord(record, game);
  return game;
}

bool MarkedUpConversion::line(std::string_view text) {
  if (stopped_) return false;
  const std::string control = upperCase(text);
  if (control == "BG") {
    beginGame();
  } else if (control == "EG") {
    endGame();
  } else if (control == "BH") {
    state_ |= 4;
  } else if (control == "EH") {
    // The mask 3 clears the heading bit alone, so a game or annotation open around the block goes
    // on.
    state_ &= 3;
  } else if (control == "BA") {
    dropEmptyAnnotation();  // a BA inside an annotation that has no line yet
    state_ |= 2;
    // The empty string stands for an annotation without text; the first content line puts the ply
    // prefix in it.
    record_.annotations.emplace_back();
  } else if (control == "EA") {
    dropEmptyAnnotation();
    state_ &= 5;
  } else {
    content(text);
  }
  return !stopped_;
}

int ConversionSummary::notWrittenTotal() const {
  int total = 0;
  for (const auto& [reason, count] : notWritten) total += count;
  return total;
}

void MarkedUpConversion::notWritten(const std::string& reason) {
  for (auto& [known, count] : summary_.notWritten) {
    if (known == reason) {
      ++count;
      return;
    }
  }
  summary_.notWritten.emplace_back(reason, 1);
}

void MarkedUpConversion::finish() {
  if (stopped_ || (state_ & 1) == 0) return;
  target_.note("Game lost: the file ends before its EG");
  notWritten("the file ends before its EG");
  emptyTexts();
  state_ = 0;
}

void MarkedUpConversion::beginGame() {
  if ((state_ & 1) != 0) {
    target_.note("Game lost: a BG came before its EG");
    notWritten("a BG came before its EG");
    emptyTexts();
  }
  // Also closes a heading or annotation block left open. The headings are not cleared below, since
  // a block before BG may already have filled them.
  state_ = 1;
  record_.moves.clear();
  record_.annotations.clear();
  headingLine_ = 0;
}

void MarkedUpConversion::endGame() {
  const bool open = (state_ & 1) != 0;
  state_ = 0;
  headingLine_ = 0;
  if (!open) return;  // no BG since the last EG: nothing to write, no number used
  dropEmptyAnnotation();
  if (number_ > kLastFileNumber) {
    stop();
    return;
  }
  const std::string name = FileNumberPart(number_);
  const auto refuse = [&](const std::string& reason) {
    target_.note("Game " + name + " not written: " + reason);
    notWritten(reason);
  };
  // Tested before the target sees the game, as the record's arrays are fixed in size. Exactly
  // kConvertedMoveLimit moves still pass.
  if (record_.moves.size() > static_cast<size_t>(kConvertedMoveLimit)) {
    refuse("more than " + std::to_string(kConvertedMoveLimit) + " moves");
  } else if (record_.annotations.size() > static_cast<size_t>(kConvertedAnnotationLimit)) {
    refuse("more than " + std::to_string(kConvertedAnnotationLimit) + " annotations");
  } else {
    const int used = target_.game(number_, record_);
    if (used == 0) {
      stop();
      return;
    }
    ++summary_.written;
    if (used != number_) ++summary_.renumbered;
    number_ = used;
  }
  // A refused game uses up its number too. If 12 was asked for and the target used 15, the next
  // game gets 16.
  ++number_;
  emptyTexts();
}

// The numbers have run out: the game at hand is not written, and the conversion ends.
void MarkedUpConversion::stop() {
  target_.note("No file numbers left after " + std::to_string(kLastFileNumber) +
               ": conversion stopped");
  notWritten("no file numbers left");
  // From here on line() and finish() do nothing.
  stopped_ = true;
}

void MarkedUpConversion::emptyTexts() {
  // Index 0 is unused, and the owner name is left for the next game to inherit.
  for (size_t i = 1; i < record_.headings.size(); ++i) record_.headings[i].clear();
  record_.moves.clear();
  record_.annotations.clear();
}

void MarkedUpConversion::dropEmptyAnnotation() {
  if ((state_ & 2) != 0 && !record_.annotations.empty() && record_.annotations.back().empty()) {
    record_.annotations.pop_back();
  }
}

void MarkedUpConversion::content(std::string_view text) {
  // The order of these tests is the priority: heading text wins over an open annotation, and moves
  // are read only when the game bit stands alone.
  if (state_ >= 4) {
    // Counted before the lookup, so the first line reads entry 1 and the -1 is never used as an
    // index. The sixth line finds 0, the owner name.
    ++headingLine_;
    if (headingLine_ >= static_cast<int>(kHeadingField.size())) return;
    const int field = kHeadingField[static_cast<size_t>(headingLine_)];
    (field == 0 ? record_.ownerName : record_.headings[static_cast<size_t>(field)]) = text;
  } else if (state_ >= 2) {
    if (record_.annotations.empty()) record_.annotations.emplace_back();
    std::string& annotation = record_.annotations.back();
    if (annotation.empty()) {
      // The prefix names the half-move about to come: after 12 move words it is built for 13.
      annotation = AnnotationPrefix(static_cast<int>(record_.moves.size()) + 1);
      annotation += text;
    } else if (!text.empty()) {
      if (annotation.back() != ' ' && text.front() != ' ') annotation += ' ';
      annotation += text;
    }
  } else if (state_ == 1) {
    for (std::string& word : SplitMoveWords(text)) record_.moves.push_back(std::move(word));
  }
}

}  // namespace mdx
