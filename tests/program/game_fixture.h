#pragma once
// Game files and screens for the whole-program tests of recording, saving and opening.

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "program/settings_fixture.h"
#include "support/program_run.h"

namespace mdx::test {

// The squares a1..h8 of the standard start position as the game file stores them.
inline const std::string kStartBoard =
    "23456432"
    "11111111" +
    std::string(32, '0') +
    "77777777"
    "89:;<:98";

// Edit > New with Enter on all nine heading fields.
inline std::string NewGameKeys() {
  std::string keys = "EN";
  for (int i = 0; i < 9; ++i) keys += "<CR>";
  return keys;
}

inline std::string Repeat(const std::string& keys, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += keys;
  return out;
}

// The lines of a file without their CR LF ends; a line missing its CR is kept with a
// trailing "<no CR>" so that a comparison shows it.
inline std::vector<std::string> FileLines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::istringstream in(bytes);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') {
      line.pop_back();
    } else {
      line += "<no CR>";
    }
    lines.push_back(line);
  }
  return lines;
}

// A file's bytes with its lines ending in a line feed alone. The reader takes them, and a
// save writes CR LF: a test that saves a game back over the file it came from can tell
// that the save happened.
inline std::string LineFeedsOnly(std::string bytes) {
  std::erase(bytes, '\r');
  return bytes;
}

// A game file: fixed headings ("Club", "1989-12", "Smith", ..., the owner "Owner"), the
// counters, annotations and moves as given, and the board as 64 square codes.
struct GameFileText {
  std::vector<std::string> annotations;
  std::vector<std::string> moves;
  int annotationPointer = 1;
  int ply = 1;
  std::string board = kStartBoard;
  int moveCount = -1;  // -1: the number of moves given

  std::string bytes() const {
    std::vector<std::string> lines = {"Club",  "1989-12", "Smith", "2100", "Ruy Lopez",
                                      "White", "?",       "1900",  "Owner"};
    const int moves_ = moveCount < 0 ? static_cast<int>(moves.size()) : moveCount;
    for (int counter : {static_cast<int>(annotations.size()), moves_, annotationPointer, ply})
      lines.push_back((counter < 0 ? "" : " ") + std::to_string(counter) + " ");
    lines.insert(lines.end(), annotations.begin(), annotations.end());
    lines.insert(lines.end(), moves.begin(), moves.end());
    for (char square : board) lines.push_back(std::string(1, square));
    std::string out;
    for (const auto& l : lines) out += l + "\r\n";
    return out;
  }
};

// Thirty-eight half-moves of a Ruy Lopez, in English algebraic.
inline const std::vector<std::string> kRuyLopez = {
    "e4",  "e5", "Nf3", "Nc6", "Bb5", "a6", "Ba4",  "Nf6",  "O-O", "Be7", "Re1", "b5",  "Bb3",
    "d6",  "c3", "O-O", "h3",  "Nb8", "d4", "Nbd7", "Nbd2", "Bb7", "Bc2", "Re8", "Nf1", "Bf8",
    "Ng3", "g6", "a4",  "c5",  "d5",  "c4", "Bg5",  "h6",   "Be3", "Nc5", "Qd2", "h5"};

// The first n half-moves of the Ruy Lopez and the "Stop" entry after them.
inline std::vector<std::string> RuyLopezGame(size_t n) {
  std::vector<std::string> moves(kRuyLopez.begin(), kRuyLopez.begin() + static_cast<long>(n));
  moves.push_back("Stop");
  return moves;
}

// The board as the screen shows it: for each square a1..h8 its letter and colour.
inline std::string BoardOnScreen(const ProgramRun& run) {
  std::string board;
  for (int rank = 1; rank <= 8; ++rank) {
    for (int file = 1; file <= 8; ++file) {
      const int row = 2 * (9 - rank), col = 4 * file - 1;
      char attr[8];
      std::snprintf(attr, sizeof attr, "%02x ", run.attr(row, col));
      board += run.text(row, col, 1) + attr;
    }
  }
  return board;
}

// A score panel row from column 46 to 78.
inline std::string ScoreRow(const ProgramRun& run, int row) { return run.text(row, 46, 33); }

}  // namespace mdx::test
