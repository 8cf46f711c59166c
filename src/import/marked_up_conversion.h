#pragma once
// Reading marked-up game text, a line at a time, into the converter record, and handing
// each complete game on. No screen and no files here: the caller's target writes the games
// and shows the notes.
//
// Control lines (the whole line, any letter case): BG begins a game, EG ends it, BH/EH
// and BA/EA enclose heading lines and annotation lines. Other lines are move lines inside
// a game, annotation lines or heading lines by the state, and ignored outside a game.
//
// Unlike the plain state machine, out-of-order markup loses nothing silently and writes
// nothing false: an EG without a BG since the last EG writes nothing and uses no number;
// an annotation with no line is dropped; the heading line counter restarts at EG as at
// BG, so a heading block before BG fills the same fields for every game; a game still open
// at a BG or at the end is reported lost and its texts emptied.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/game_record.h"
#include "import/import_values.h"

namespace mdx {

// The converter's limits: the game record holds 200 entries of which the last takes only
// the editor's "Stop", and 100 annotations; file names have four characters of number.
inline constexpr int kConvertedMoveLimit = kMoveCapacity - 1;
inline constexpr int kConvertedAnnotationLimit = kAnnotationCapacity;
inline constexpr int kLastFileNumber = 9999;

// The file name part of a file number: "---1", "--12", "-123", "1234".
std::string FileNumberPart(int number);

// The game file record of the converter record: its headings (heading 6 "Black", heading
// 7 as it is, empty as a rule), owner name, annotations and moves, pointer and ply 1, the
// standard start position. The move count is the number of words.
GameRecord ConvertedGameRecord(const ConverterRecord& record);
// The same into a record that holds such a game already (the start position untouched), so
// that a long conversion reuses one.
void FillConvertedGameRecord(const ConverterRecord& record, GameRecord& game);

class ConversionTarget {
 public:
  virtual ~ConversionTarget() = default;
  // A complete game, to be filed under the number or, where that name is taken, the next
  // free one. Returns the number used, 0 when none up to kLastFileNumber is free.
  virtual int game(int number, const ConverterRecord& record) = 0;
  // A line for the user: a game not written, a game lost, the end of the numbers.
  virtual void note(const std::string& line) = 0;
};

// What a conversion did, for the summary it ends with: the games written (and how many of
// them under a later number, their own name being taken) and the games not written, counted
// by reason in the order the reasons first came up.
struct ConversionSummary {
  int written = 0;
  int renumbered = 0;
  std::vector<std::pair<std::string, int>> notWritten;
  int notWrittenTotal() const;
};

class MarkedUpConversion {
 public:
  MarkedUpConversion(ConverterRecord& record, int firstNumber, ConversionTarget& target)
      : record_(record), number_(firstNumber), target_(target) {}

  // One line of the input (without its line end). False once the conversion has stopped
  // (the file numbers ran out); later lines are then ignored.
  bool line(std::string_view text);
  // The end of the input.
  void finish();

  int nextNumber() const { return number_; }
  const ConversionSummary& summary() const { return summary_; }

 private:
  void beginGame();
  void endGame();
  void emptyTexts();
  void content(std::string_view text);
  void dropEmptyAnnotation();
  void notWritten(const std::string& reason);
  void stop();

  ConverterRecord& record_;
  int number_;
  ConversionTarget& target_;
  int state_ = 0;        // 1 game, 2 annotation, 4 heading
  int headingLine_ = 0;  // heading lines since BG or EG
  bool stopped_ = false;
  ConversionSummary summary_;
};

}  // namespace mdx
