#pragma once
// What the text importer keeps for the program run: the values Utility > ASCII Cvt and
// Edit > Document remember between their calls, and the converter's record of the game
// being read from marked-up text (separate from the game in memory; its owner name carries
// over from one converted game to the next).

#include <array>
#include <string>
#include <vector>

namespace mdx {

struct ConverterRecord {
  // Heading texts 1..8 (index 0 unused), as the game record numbers them.
  std::array<std::string, 9> headings;
  std::string ownerName;
  std::vector<std::string> moves;        // move words, entry 0 the first half-move
  std::vector<std::string> annotations;  // annotation lines with their ply prefixes
};

struct ImportValues {
  // Utility > ASCII Cvt: the marked-up file last converted (empty until first used).
  std::string directory, name, extension;
  // Edit > Document: the document last worked through (empty until first used).
  std::string documentName, documentExtension;
  ConverterRecord converter;
};

}  // namespace mdx
