#pragma once
// The opening lines of Debian's pgn-extract (its eco.pgn), written out by pgn-extract itself
// in several move formats into a temporary directory. Header-only: the rules tests and the
// rules benchmark both use it.

#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace mdx::testing {

inline constexpr const char* kPgnExtract = "/usr/games/pgn-extract";
inline constexpr const char* kEcoPgn = "/usr/share/pgn-extract/eco.pgn";

inline bool PgnExtractAvailable() {
  return access(kPgnExtract, X_OK) == 0 && access(kEcoPgn, R_OK) == 0;
}

// One opening line: per half-move the SAN text (with check marks), the long algebraic
// (g1f3), the enhanced long algebraic (Ng1f3) and the FEN piece placement after it.
struct EcoLine {
  std::vector<std::string> san, lalg, elalg, placement;
};

namespace detail {

// Runs pgn-extract on eco.pgn with one output format; one game a line in the result.
inline std::vector<std::string> RunPgnExtract(const std::filesystem::path& dir,
                                              const std::string& name, const std::string& format) {
  const std::filesystem::path out = dir / name;
  const std::string command = std::string(kPgnExtract) + " -s " + format +
                              " -C -N -V --notags --nomovenumbers --noresults -w 1000000 -o " +
                              out.string() + " " + kEcoPgn + " 2>/dev/null";
  if (std::system(command.c_str()) != 0) return {};
  std::ifstream in(out);
  std::vector<std::string> games;
  for (std::string line; std::getline(in, line);)
    if (line.find_first_not_of(" \r") != std::string::npos) games.push_back(line);
  return games;
}

inline std::vector<std::string> Words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

}  // namespace detail

// All lines of eco.pgn, or an empty list when pgn-extract failed.
inline std::vector<EcoLine> LoadEcoLines() {
  char pattern[] = "/tmp/mdx_eco_XXXXXX";
  const char* made = mkdtemp(pattern);
  if (made == nullptr) return {};
  const std::filesystem::path dir(made);
  const auto san = detail::RunPgnExtract(dir, "san.txt", "-Wsan");
  const auto lalg = detail::RunPgnExtract(dir, "lalg.txt", "-Wlalg --nochecks");
  const auto elalg = detail::RunPgnExtract(dir, "elalg.txt", "-Welalg --nochecks");
  const auto fen = detail::RunPgnExtract(dir, "fen.txt", "-Wlalg --nochecks --fencomments");
  std::error_code ignored;
  std::filesystem::remove_all(dir, ignored);
  if (san.empty() || san.size() != lalg.size() || san.size() != elalg.size() ||
      san.size() != fen.size())
    return {};
  std::vector<EcoLine> lines(san.size());
  for (size_t g = 0; g < san.size(); ++g) {
    EcoLine& line = lines[g];
    line.san = detail::Words(san[g]);
    line.lalg = detail::Words(lalg[g]);
    line.elalg = detail::Words(elalg[g]);
    const auto words = detail::Words(fen[g]);
    for (size_t i = 0; i + 1 < words.size(); ++i)
      if (words[i] == "{") line.placement.push_back(words[i + 1]);
    if (line.lalg.size() != line.san.size() || line.elalg.size() != line.san.size() ||
        line.placement.size() != line.san.size())
      return {};
  }
  return lines;
}

}  // namespace mdx::testing
