// Marked-up game text into converter records and game files, without the screen.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/text.h"
#include "game/game_file.h"
#include "import/convert_ascii_file.h"
#include "import/marked_up_conversion.h"
#include "import/move_words.h"

namespace mdx {
namespace {

// The games handed on, as their numbers and game files, and the notes.
struct Recorder : ConversionTarget {
  // Returns the number really used, because the conversion counts on from it: with 1 taken, the
  // first game gets 2 and the next is offered 3.
  int game(int number, const ConverterRecord& record) override {
    while (number == taken) ++number;
    numbers.push_back(number);
    // The file text and the game are built during the call, since the converter reuses the same
    // record for later games and empties its lists.
    files.push_back(FormatGameFile(ConvertedGameRecord(record)));
    records.push_back(ConvertedGameRecord(record));
    return number;
  }
  int taken = 0;  // a file number whose name exists already
  void note(const std::string& line) override { notes.push_back(line); }
  std::vector<int> numbers;
  std::vector<std::string> files;
  std::vector<GameRecord> records;
  std::vector<std::string> notes;
};

// Converts the lines (joined by CR LF) from file number `first`; the summary goes to
// `summary` when asked for.
Recorder Convert(const std::vector<std::string>& lines, ConverterRecord& record, int first = 1,
                 int taken = 0, ConversionSummary* summary = nullptr) {
  Recorder out;
  out.taken = taken;
  MarkedUpConversion conversion(record, first, out);
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  // A false result from line() means that no further input is wanted, as when the file numbers
  // have run out.
  for (std::string_view line : SplitTextLines(text)) {
    if (!conversion.line(line)) break;
  }
  // Only here can a game still open at the end of the text be noticed, so the summary has to be
  // read after this call.
  conversion.finish();
  if (summary != nullptr) *summary = conversion.summary();
  return out;
}

// For tests that don't look at what the converter record holds afterwards; each call starts from a
// fresh one.
Recorder Convert(const std::vector<std::string>& lines) {
  ConverterRecord record;
  return Convert(lines, record);
}

// The 64 board lines of the standard start position.
std::string StartBoardLines() {
  // 8 + 8 + 32 + 8 + 8 = 64 codes. The characters ':', ';' and '<' follow '9' in ASCII, which
  // keeps codes 10 to 12 one character wide.
  const std::string codes =
      std::string("23456432") + repeat('1', 8) + repeat('0', 32) + repeat('7', 8) + "89:;<:98";
  std::string out;
  for (char c : codes) out += std::string(1, c) + "\r\n";
  return out;
}

TEST(MarkedUpConversion, WritesAMarkedGameAsItsGameFile) {
  // The heading block is read by position: the third line, "Sicilian", lands fifth in the game
  // file, and the sixth, "Jones, K", becomes the owner name on the ninth line. Lines after the
  // seventh are dropped.
  const Recorder r = Convert({"BG", "BH", "Club Open", "Round 3", "Sicilian", "Smith, J", "2210",
                              "Jones, K", "2305", "ignored eighth line", "EH", "1.e4 c5 2.Nf3",
                              "d6 3.d4", "BA", "A sharp line.", "EA", "EG"});
  ASSERT_EQ(r.numbers, std::vector<int>{1});
  // "Black" is filled in by the conversion, not taken from the text. Move numbers such as "2." are
  // stripped, leaving five moves, so the annotation after them belongs to ply 6.
  const std::string expected =
      "Club Open\r\nRound 3\r\nSmith, J\r\n2210\r\nSicilian\r\nBlack\r\n\r\n2305\r\n"
      "Jones, K\r\n 1 \r\n 5 \r\n 1 \r\n 1 \r\n"
      " 6  :A sharp line.\r\n"
      "e4\r\nc5\r\nNf3\r\nd6\r\nd4\r\n" +
      StartBoardLines();
  EXPECT_EQ(r.files[0], expected);
  EXPECT_TRUE(r.notes.empty());
}

TEST(MarkedUpConversion, ControlLinesInAnyCaseButOnlyAsWholeLines) {
  // "bg"/"Eg" work; "BG " and " EG" are move text of the game already begun.
  const Recorder r = Convert({"bg", "e4 BG ", " EG", "Eg"});
  // The blanks around "BG" and "EG" make them ordinary words, which gives three moves: "e4", "BG"
  // and "EG". Only the final "Eg" closes the game.
  ASSERT_EQ(r.records.size(), 1u);
  EXPECT_EQ(r.records[0].moveCount, 3);
  EXPECT_EQ(r.records[0].moves[2], "BG");
  EXPECT_EQ(r.records[0].moves[3], "EG");
}

TEST(MarkedUpConversion, AnnotationsTakeThePrefixOfTheNextPly) {
  struct Case {
    int movesBefore;
    std::string prefix;
  };
  // The ply is the number of moves so far plus one, and the prefix stays five characters wide: 9
  // moves give " 10 :" and 99 give " 100:".
  for (const Case& c : std::vector<Case>{{0, " 1  :"}, {9, " 10 :"}, {99, " 100:"}}) {
    std::vector<std::string> lines = {"BG"};
    for (int i = 0; i < c.movesBefore; ++i) lines.push_back("Nf3");
    // Lines are joined by one blank unless one side already has it.
    for (const char* l : {"BA", "Sicilian", "Defence ", "is", " sharp", "", "EA", "EG"})
      lines.push_back(l);
    // "Sicilian" and "Defence " need a blank between them, "Defence " and "is" already have one,
    // and so do "is" and " sharp". The empty line adds nothing, not even a blank at the end.
    const Recorder r = Convert(lines);
    ASSERT_EQ(r.records.size(), 1u) << c.movesBefore;
    EXPECT_EQ(r.records[0].annotations[1], c.prefix + "Sicilian Defence is sharp");
  }
}

TEST(MarkedUpConversion, MarkupOutOfOrderLosesNothingSilently) {
  // An EG without a BG writes nothing and uses no number.
  Recorder r = Convert({"EG", "BG", "e4", "EG", "EG", "BG", "d4", "EG"});
  EXPECT_EQ(r.numbers, (std::vector<int>{1, 2}));
  EXPECT_EQ(r.records[1].moves[1], "d4");
  EXPECT_EQ(r.records[1].moveCount, 1);

  // An annotation without a line is dropped, so the next one is seen.
  r = Convert({"BG", "e4", "BA", "EA", "BA", "BA", "Good", "EA", "EG"});
  // The empty BA/EA pair leaves no entry, and the doubled BA neither closes nor spoils the
  // annotation that follows. One move came before, hence ply 2.
  ASSERT_EQ(r.records.size(), 1u);
  EXPECT_EQ(r.records[0].annotationCount, 1);
  EXPECT_EQ(r.records[0].annotations[1], " 2  :Good");

  // A heading block before BG fills the same fields as one after it, for every game.
  r = Convert({"BG", "BH", "Club A", "EH", "e4", "EG", "BH", "Club B", "EH", "BG", "d4", "EG", "BH",
               "Club C", "EH", "BG", "c4", "EG"});
  ASSERT_EQ(r.records.size(), 3u);
  EXPECT_EQ(r.records[0].headings[1], "Club A");
  EXPECT_EQ(r.records[1].headings[1], "Club B");
  EXPECT_EQ(r.records[2].headings[1], "Club C");

  // A game open at a BG or at the end is reported lost; its texts do not reach the next
  // game, but the owner name carries over.
  ConverterRecord record;
  // The first game is cut off by the second BG and the third by the end of the text, so only the
  // "d4" game is handed on. "Owner A" is the sixth heading line, the place of the owner name.
  r = Convert({"BG", "BH", "Lost club", "", "", "", "", "Owner A", "EH", "e4", "BG", "d4", "EG",
               "BG", "c4"},
              record);
  ASSERT_EQ(r.records.size(), 1u);
  EXPECT_EQ(r.records[0].headings[1], "");
  EXPECT_EQ(r.records[0].ownerName, "Owner A");
  EXPECT_EQ(r.records[0].moveCount, 1);
  EXPECT_EQ(r.notes.size(), 2u);
  // finish() drops the moves of the unfinished "c4" game, so a caller that keeps the record finds
  // no half-read game in it.
  EXPECT_TRUE(record.moves.empty());
  EXPECT_EQ(record.ownerName, "Owner A");
}

TEST(MarkedUpConversion, GamesPastTheLimitsAreNotWrittenAndKeepTheirNumber) {
  // Builds one complete marked game: the moves come first, then the annotations, each in its own
  // BA/EA pair.
  const auto game = [](int moves, int annotations) {
    std::vector<std::string> lines = {"BG"};
    for (int i = 0; i < moves; ++i) lines.push_back("e4");
    for (int i = 0; i < annotations; ++i) {
      for (const char* l : {"BA", "x", "EA"}) lines.push_back(l);
    }
    lines.push_back("EG");
    return lines;
  };
  std::vector<std::string> lines;
  // The first game sits exactly on both limits and passes; the next two exceed one limit each by
  // one, and the fourth is small again.
  for (const auto& g : {game(199, 100), game(200, 0), game(0, 101), game(1, 0)})
    lines.insert(lines.end(), g.begin(), g.end());
  lines.insert(lines.end(), {"BG", "c4", "BG", "d4", "EG", "BG", "e4"});
  ConverterRecord record;
  ConversionSummary summary;
  const Recorder r = Convert(lines, record, 1, 0, &summary);
  // The two oversized games use up numbers 2 and 3, so the small game gets 4. The "c4" game cut
  // off by a BG uses none, which leaves 5 for "d4".
  EXPECT_EQ(r.numbers, (std::vector<int>{1, 4, 5}));
  // The summary counts what the notes said, by reason.
  EXPECT_EQ(summary.written, 3);
  EXPECT_EQ(summary.renumbered, 0);
  EXPECT_EQ(summary.notWrittenTotal(), 4);
  // Each reason has one entry with its count, and the counts add up to the total of 4.
  EXPECT_EQ(summary.notWritten,
            (std::vector<std::pair<std::string, int>>{{"more than 199 moves", 1},
                                                      {"more than 100 annotations", 1},
                                                      {"a BG came before its EG", 1},
                                                      {"the file ends before its EG", 1}}));
  EXPECT_EQ(r.records[0].moveCount, 199);
  EXPECT_EQ(r.records[0].annotationCount, 100);
  ASSERT_EQ(r.notes.size(), 4u);
  EXPECT_EQ(r.notes[0], "Game ---2 not written: more than 199 moves");
  EXPECT_EQ(r.notes[1], "Game ---3 not written: more than 100 annotations");
}

TEST(MarkedUpConversion, AGameWhoseNameIsTakenMovesTheNumbersOn) {
  ConverterRecord record;
  ConversionSummary summary;
  const Recorder r = Convert({"BG", "e4", "EG", "BG", "d4", "EG"}, record, 1, 1, &summary);
  EXPECT_EQ(r.numbers, (std::vector<int>{2, 3}));
  EXPECT_EQ(summary.written, 2);
  // Only the first game was given another number than the one offered. The second was offered 3
  // and got it, so it doesn't count as renumbered.
  EXPECT_EQ(summary.renumbered, 1);
}

TEST(MarkedUpConversion, StopsWhenTheFileNumbersRunOut) {
  ConverterRecord record;
  // Starting at 9999 leaves room for one game. The second finds no number and ends the conversion,
  // so the third is not looked at, and finish() adds no note of its own.
  const Recorder r = Convert({"BG", "e4", "EG", "BG", "d4", "EG", "BG", "c4", "EG"}, record, 9999);
  EXPECT_EQ(r.numbers, std::vector<int>{9999});
  ASSERT_EQ(r.notes.size(), 1u);
  EXPECT_EQ(r.notes[0], "No file numbers left after 9999: conversion stopped");
}

TEST(MarkedUpConversion, FileNumbersAndTheirNames) {
  // The number is padded on the left with dashes to four characters.
  for (auto [n, part] : std::vector<std::pair<int, std::string>>{{1, "---1"},
                                                                 {9, "---9"},
                                                                 {10, "--10"},
                                                                 {123, "-123"},
                                                                 {999, "-999"},
                                                                 {1000, "1000"},
                                                                 {1234, "1234"},
                                                                 {9999, "9999"}}) {
    EXPECT_EQ(FileNumberPart(n), part);
  }
  // An empty field means 1, and surrounding blanks and leading zeros are accepted. The result 0
  // stands for a refused entry: only plain digits from 1 to 9999 pass, so signs, "2.5", "1e3" and
  // 10000 all fail.
  for (auto [field, n] : std::vector<std::pair<std::string, int>>{{"", 1},
                                                                  {"1", 1},
                                                                  {" 7 ", 7},
                                                                  {"0012", 12},
                                                                  {"9999", 9999},
                                                                  {"0", 0},
                                                                  {"-3", 0},
                                                                  {"2.5", 0},
                                                                  {"10000", 0},
                                                                  {"1e3", 0},
                                                                  {"+4", 0}}) {
    EXPECT_EQ(ParseStartingFileNumber(field), n) << field;
  }
}

}  // namespace
}  // namespace mdx
