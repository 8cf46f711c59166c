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

// What the document extraction keeps between its steps. The memorized positions (slots 1 to
// 9 can be chosen) last for the program run; the rest is set up by each Edit > Document.
struct ExtractionState {
  int textRow = 21, textColumn = 1;    // where the next document character is echoed
  int insertToggle = 0;                // 1 while the user inserts moves before the token
  std::string savedToken;              // the token put aside by the insert toggle
  int boardNumber = 1;                 // the slot Memorize and Restore offer
  std::array<std::string, 11> boards;  // board strings, "" for a slot never used
  std::array<int, 11> plies{};
  // The entries before each slot's ply as they stood when it was memorized: the slot is a
  // position of that line, restored only while the game still holds it.
  std::array<std::vector<std::string>, 11> lines;
};

struct ImportValues {
  // Utility > ASCII Cvt: the marked-up file last converted (empty until first used).
  std::string directory, name, extension;
  // Edit > Document: the directory documents are asked from (the game directory as
  // start-up found it) and the document last worked through (empty until first used).
  std::string documentDirectory, documentName, documentExtension;
  ConverterRecord converter;
  ExtractionState extraction;
};

}  // namespace mdx
