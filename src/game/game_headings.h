#pragma once
// The first nine lines of a game file, its eight headings and the owner line: all the
// statistics and the heading listings read of each game (the moves are never parsed).
// Also the headings a game starts with when none are known yet.

#include <array>
#include <string>
#include <string_view>

#include "game/game_record.h"
#include "ui/pc/error.h"

namespace mdx {

class Dos;
struct FoundFile;

struct GameHeadings {
  std::array<std::string, 9> headings;  // 1..8 as in GameRecord; 0 unused
  std::string ownerName;
};

// A failure while a game file was read, naming the file (as the program holds the path),
// so that the report can say which of many files it was.
class GameFileError : public FileError {
 public:
  GameFileError(const PcError& error, std::string path)
      : FileError(error.code(), std::move(path), "", error.location()) {}
};

// The headings and owner of a game file's bytes, read as the game file's lines are: a
// lone LF ends a line, a CR before it is dropped, Ctrl+Z ends the input. Fewer than nine
// lines fail with 62, located at the line that is missing.
GameHeadings ParseGameHeadings(std::string_view bytes);

// Reads them from the file at path (found without regard to letter case), up to its
// ninth line end and no further. Failures leave as GameFileError naming path.
GameHeadings ReadGameHeadings(Dos& dos, const std::string& path);
// The same for an entry a directory search found (read by its system path, with no
// lookup); path is the name the program holds for it, for the error.
GameHeadings ReadGameHeadings(Dos& dos, const FoundFile& found, const std::string& path);

// Puts the headings and owner into the record; the rest of it stays.
void SetHeadings(GameRecord& game, const GameHeadings& headings);

// All eight headings empty, then heading 3 "Temporary" and heading 2 "999999".
void ClearHeadings(GameRecord& game);

}  // namespace mdx
