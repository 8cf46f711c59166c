/*
 * Reads just the top of a game file, so that many games can be listed without loading their moves.
 * Both readers differ only in how they reach the file; they share one parser and one wrapper that
 * attaches the path to a failure.
 */
#include "game/game_headings.h"

#include "ui/pc/dos.h"
#include "ui/pc/text_lines.h"

namespace mdx {

namespace {

constexpr int kHeadingLines = 8;
constexpr int kLinesRead = kHeadingLines + 1;  // and the owner line
constexpr char kEndOfFileMark = 26;            // Ctrl+Z

// The read is passed as a callable so that it runs inside the try: path lookup, disk errors and a
// file with too few lines all leave with the path attached.
template <typename Read>
GameHeadings ReadNamed(const std::string& path, Read&& read) {
  try {
    return ParseGameHeadings(read());
  } catch (const PcError& error) {
    throw GameFileError(error, path);
  }
}

}  // namespace

GameHeadings ParseGameHeadings(std::string_view bytes) {
  // Without a mark, find returns npos and substr keeps the whole text.
  bytes = bytes.substr(0, bytes.find(kEndOfFileMark));
  TextLineReader reader(bytes);
  GameHeadings read;
  for (int i = 1; i <= kHeadingLines; ++i) read.headings[static_cast<size_t>(i)] = reader.next();
  read.ownerName = reader.next();
  return read;
}

GameHeadings ReadGameHeadings(Dos& dos, const std::string& path) {
  return ReadNamed(path, [&] { return dos.fileSystem().readHead(dos.resolve(path), kLinesRead); });
}

GameHeadings ReadGameHeadings(Dos& dos, const FoundFile& found, const std::string& path) {
  return ReadNamed(path, [&] { return dos.fileSystem().readHead(found.systemPath, kLinesRead); });
}

void SetHeadings(GameRecord& game, const GameHeadings& headings) {
  game.headings = headings.headings;
  game.ownerName = headings.ownerName;
}

void ClearHeadings(GameRecord& game) {
  for (std::string& heading : game.headings) heading.clear();
  game.headings[3] = "Temporary";
  game.headings[2] = "999999";
}

}  // namespace mdx
