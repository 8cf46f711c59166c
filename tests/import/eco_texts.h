#pragma once
// eco.pgn's opening lines as text in each notation, for the importer's tests and
// benchmarks: pgn-extract's SAN and long algebraic, and the rules' own formatters for
// English descriptive and International numeric. Header-only.

#include <string>
#include <vector>

#include "../rules/pgn_extract_data.h"  // tests/rules/
#include "rules/board.h"
#include "rules/process_move.h"

namespace mdx::testing {

struct EcoTexts {
  std::string notation;
  std::vector<std::vector<std::string>> lines;  // the half-move texts of each line
};

inline std::vector<EcoTexts> EcoNotationTexts(const std::vector<EcoLine>& eco) {
  std::vector<EcoTexts> out = {{"SAN", {}},
                               {"long algebraic", {}},
                               {"English descriptive", {}},
                               {"International numeric", {}}};
  for (const EcoLine& line : eco) {
    out[0].lines.push_back(line.san);
    out[1].lines.push_back(line.lalg);
    std::vector<std::string> descriptive, numeric;
    Board board;
    SetStartPosition(board);
    for (size_t i = 0; i < line.san.size(); ++i) {
      const int ply = static_cast<int>(i) + 1;
      for (auto [notation, texts] : {std::pair{kEnglishDescriptive, &descriptive},
                                     std::pair{kInternationalNumeric, &numeric}}) {
        Board scratch = board;
        std::string text = line.san[i];
        ProcessMove(scratch, text, ply, notation, nullptr);
        texts->push_back(text);
      }
      std::string text = line.san[i];
      const MoveState move = ProcessMove(board, text, ply, kNone, nullptr);
      ApplyMove(board, move);
    }
    out[2].lines.push_back(descriptive);
    out[3].lines.push_back(numeric);
  }
  return out;
}

// A line written as a score: "1.e4 e5 2.Nf3 ..." with a line end after every eighth move.
inline std::string ScoreText(const std::vector<std::string>& moves) {
  std::string out;
  for (size_t i = 0; i < moves.size(); ++i) {
    if (i % 2 == 0) out += std::to_string(i / 2 + 1) + ".";
    out += moves[i];
    out += (i % 8 == 7 || i + 1 == moves.size()) ? "\r\n" : " ";
  }
  return out;
}

}  // namespace mdx::testing
