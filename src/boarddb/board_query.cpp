#include "boarddb/board_query.h"

#include <array>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "boarddb/board_editor.h"
#include "display/board_drawing.h"
#include "display/screen_layout.h"
#include "editor/position_tree.h"
#include "files/file_prompt.h"
#include "game/annotation.h"
#include "positions/position_cache.h"
#include "positions/position_index.h"
#include "report/paragraph.h"
#include "ui/input.h"
#include "ui/pc/cp437.h"
#include "ui/pc/error.h"
#include "ui/pc/text_lines.h"
#include "ui/screen_write.h"
#include "ui/widgets.h"

namespace mdx {

namespace {

constexpr std::string_view kTitle = "Board Database Query Routine: ";
constexpr int kQueryMenuRow = 24, kQueryMenuCol = 3;
constexpr size_t kDescriptionAt = 5;  // the description: the second annotation from character 6

int ReadCounter(TextLineReader& reader) {
  const std::string_view line = reader.next();
  const long value = ParseNumberLine(line, reader.line());
  if (value < -32768 || value > 32767) RaiseError(kErrorOverflow, reader.line());
  return static_cast<int>(value);
}

// A game file read only as far as the query needs: the nine heading lines are passed
// over and the four counters read (a file that ends early fails with 62, a counter that is
// no number with 13); then the annotations, one at a time when asked for.
class GameFileHead {
 public:
  explicit GameFileHead(std::string bytes) : bytes_(std::move(bytes)), reader_(bytes_) {
    constexpr int kHeadingLines = 9, kCounters = 4;
    for (int i = 0; i < kHeadingLines; ++i) reader_.next();
    annotationCount_ = ReadCounter(reader_);
    for (int i = 1; i < kCounters; ++i) ReadCounter(reader_);
  }
  int annotationCount() const { return annotationCount_; }
  std::string nextAnnotation() { return std::string(reader_.next()); }

 private:
  std::string bytes_;
  TextLineReader reader_;
  int annotationCount_ = 0;
};

std::string BaseName(const std::string& name) {
  const size_t dot = name.rfind('.');
  return dot == std::string::npos ? name : name.substr(0, dot);
}

enum class FoundChoice { Quit, Next, Load };

class BoardQuery {
 public:
  BoardQuery(const Ui& ui, GameContext& ctx, const Settings& settings, BoardDbMemory& boardDb)
      : ui_(ui),
        ctx_(ctx),
        settings_(settings),
        boardDb_(boardDb),
        board_(ctx.game.board),
        saved_(ctx.game.board) {}

  std::optional<ChosenGame> run();

 private:
  DisplayMode mode() const { return settings_.displayMode; }
  int turned() const { return ctx_.editor.boardTurned; }
  void menuLoop();
  void search(const std::string& position);
  std::optional<bool> askEveryPosition();
  std::optional<std::vector<FoundFile>> askFiles();
  // The remembered directory as the system names it, looked up once for a search: each
  // file is read under it by the name the listing gave.
  std::string systemDirectory() const;
  void searchEveryPosition();
  Position searchedPosition() const;
  void noMoreFiles();
  FoundChoice showBoard(const std::string& fullName, const std::string& stored,
                        const std::string& description);
  void showReading(const std::string& fullName);
  void editBoard();
  void putBack();

  const Ui ui_;
  GameContext& ctx_;
  const Settings& settings_;
  BoardDbMemory& boardDb_;
  Board& board_;
  const Board saved_;
  std::string searchPosition_ = BoardToString(saved_);
  Board searchBoard_ = saved_;
  std::optional<ChosenGame> chosen_;
  // Rows of the message area the last " Reading " line took while nothing else stood
  // there; 0 when the area holds more.
  int readingRows_ = 0;
};

std::optional<ChosenGame> BoardQuery::run() {
  try {
    menuLoop();
  } catch (...) {
    putBack();
    throw;
  }
  putBack();
  return chosen_;
}

void BoardQuery::menuLoop() {
  static const MenuItems kItems = MakeMenu({"Quit", "Browse", "Find", "Edit board"});
  const BoardDbMemory& remembered = boardDb_;
  while (!chosen_) {
    ClearMessageArea(ui_);
    ui_.pc.screen().printLine(std::string(kTitle) + remembered.directory + remembered.pattern +
                              "." + remembered.extension);
    ui_.pc.screen().locate(kQueryMenuRow, kQueryMenuCol);
    const std::string choice = MAINMENU(ui_, kItems);
    if (choice == "Escape") continue;  // no command: the menu again
    switch (choice.empty() ? '\0' : choice[0]) {
      case 'Q':
        return;
      case 'B':
        search("");
        break;
      case 'F':
        if (const std::optional<bool> every = askEveryPosition(); !every)
          break;  // Escape: the menu again
        else if (*every)
          searchEveryPosition();
        else
          search(searchPosition_);
        break;
      case 'E':
        editBoard();
        break;
      default:
        break;
    }
  }
}

// The files matching the search, once the name was asked (none when Escape left it).
std::optional<std::vector<FoundFile>> BoardQuery::askFiles() {
  BoardDbMemory& remembered = boardDb_;
  ClearMessageArea(ui_);
  ui_.pc.screen().printLine(std::string(kTitle) + remembered.directory);
  const FileSpec asked =
      PICKGAME(ui_, {remembered.directory, remembered.pattern, remembered.extension});
  if (asked.cancelled()) return std::nullopt;
  remembered = {asked.directory, asked.name, asked.extension};
  return ui_.pc.dos().find(remembered.directory + remembered.pattern + "." + remembered.extension,
                           0);
}

std::string BoardQuery::systemDirectory() const {
  return ui_.pc.dos().resolve(boardDb_.directory.empty() ? "." : boardDb_.directory);
}

// The files matching the search in directory order, each whose first annotation stores a
// board shown when the position is empty (Browse) or equals it to the last character.
void BoardQuery::search(const std::string& position) {
  const std::optional<std::vector<FoundFile>> files = askFiles();
  if (!files) return;
  BoardDbMemory& remembered = boardDb_;
  Dos& dos = ui_.pc.dos();
  const std::string directory = systemDirectory();
  FoundChoice choice = FoundChoice::Next;
  readingRows_ = 0;  // the title and the picker stand in the message area
  for (const FoundFile& file : *files) {
    const std::string fullName = remembered.directory + file.name;
    showReading(fullName);
    std::optional<GameFileHead> read;
    std::string stored;
    try {
      read.emplace(dos.fileSystem().readFile(directory + "/" + SystemName(file.name)));
      if (read->annotationCount() < 1) continue;
      stored = read->nextAnnotation();
    } catch (const PcError& error) {
      // The report names the file, one of many.
      throw FileError(error.code(), fullName, "", error.location());
    }
    GameFileHead& head = *read;
    if (!IsStoredPosition(stored, 1)) continue;
    if (!position.empty() && StoredPositionText(stored) != position) continue;
    const std::string second = head.annotationCount() > 1 ? head.nextAnnotation() : "";
    const std::string description =
        second.size() > kDescriptionAt ? second.substr(kDescriptionAt) : std::string();
    choice = showBoard(fullName, stored, description);
    readingRows_ = 0;
    if (choice == FoundChoice::Load) {
      chosen_ = ChosenGame{remembered.directory, BaseName(file.name), fullName};
      remembered.pattern = chosen_->gameName;
      return;
    }
    if (choice == FoundChoice::Quit) break;
  }
  noMoreFiles();
}

void BoardQuery::noMoreFiles() {
  ctx_.gameName.clear();
  ClearMessageArea(ui_);
  ui_.pc.screen().locate(22, 20);
  ui_.pc.screen().print("No more files that match search criteria!");
  ui_.pc.screen().locate(23, 20);
  PAUSE2(ui_);
}

// Asked at each Find: true for every position (E), false for the stored boards (S, Enter
// or any other key), nothing for Escape.
std::optional<bool> BoardQuery::askEveryPosition() {
  ClearMessageArea(ui_);
  ui_.pc.screen().locate(kMessageTop + 2, 3);
  ui_.pc.screen().print("Search <(S)tored boards> or (E)very position?");
  const std::string answer = ONEKEY2(ui_);
  if (answer == std::string(1, static_cast<char>(kCharEscape))) return std::nullopt;
  return answer == "E" || answer == "e";
}

// The board in memory as the game stands: its side to move and rights from the moves
// played; a board set up with Edit board has the game's side to move and the castling
// rights its kings and rooks allow.
Position BoardQuery::searchedPosition() const {
  if (searchBoard_ == saved_) return PositionBeforePly(ctx_.game);
  return PositionOfBoard(searchBoard_, ctx_.game.ply % 2 == 0 ? 1 : 0);
}

// Every game and ply of the files matching the search where the position stands, in the
// directory order, each offered with Quit, Next and Load.
void BoardQuery::searchEveryPosition() {
  const std::optional<std::vector<FoundFile>> files = askFiles();
  if (!files) return;
  BoardDbMemory& remembered = boardDb_;
  Dos& dos = ui_.pc.dos();
  const std::string directory = systemDirectory();
  std::vector<std::string> paths;
  for (const FoundFile& file : *files) paths.push_back(directory + "/" + SystemName(file.name));

  FileCacheStore cache(dos.fileSystem(), directory);
  PositionIndex index(dos.fileSystem(), cache);
  ClearMessageArea(ui_);
  ui_.pc.screen().printLine(" Reading the positions of " + std::to_string(paths.size()) +
                            " game files");
  index.refresh(paths, [this](size_t done, size_t total) {
    WriteAt(ui_.pc, kMessageTop + 1, 1,
            " Read " + std::to_string(done) + " of " + std::to_string(total));
  });
  try {
    index.save();
  } catch (const PcError&) {
    // The cache only saves time: the search goes on without it.
  }
  static const MenuItems kItems = MakeMenu({"Quit", "Next", "Load"});
  for (const PositionHit& hit : index.search(searchedPosition())) {
    const IndexedGame& game = index.games()[hit.game];
    const std::string name = HeldName(game.name);
    const std::string fullName = remembered.directory + name;
    const std::array<std::string, 9>& headings = HeadingsOf(game).headings;
    ClearMessageArea(ui_);
    ui_.pc.screen().printLine(fullName + ", after half-move " + std::to_string(hit.ply));
    // The opponent, the event, the date and the owner's result.
    ui_.pc.screen().printLine(headings[3] + ", " + headings[1] + ", " + headings[2] + ", " +
                              headings[7]);
    ui_.pc.screen().locate(kMessageBottom, 1);
    const std::string choice = MAINMENU(ui_, kItems);
    if (choice == "Q") break;
    if (choice == "L") {
      chosen_ = ChosenGame{remembered.directory, BaseName(name), fullName, hit.ply};
      remembered.pattern = chosen_->gameName;
      return;
    }
  }
  noMoreFiles();
}

FoundChoice BoardQuery::showBoard(const std::string& fullName, const std::string& stored,
                                  const std::string& description) {
  static const MenuItems kItems = MakeMenu({"Quit", "Next", "Load"});
  SelectBoardWindow(ui_);
  board_ = StoredBoard(stored);
  RedrawBoard(ui_.pc, settings_, board_, turned());
  ClearMessageArea(ui_);
  ui_.pc.screen().printLine(fullName);
  PRTPARAG(ui_.pc, description);
  ui_.pc.screen().locate(kMessageBottom, 1);
  ui_.pc.screen().print(std::string(20, ' '));
  ui_.pc.screen().locate(kMessageBottom, 1);
  const std::string choice = MAINMENU(ui_, kItems);
  if (choice == "Q") return FoundChoice::Quit;
  if (choice == "L") return FoundChoice::Load;
  return FoundChoice::Next;  // "Next", "Escape" and anything else
}

// " Reading " and the file's full name on a cleared message area. Between two files only
// the rows the last name took are blanked, which leaves the area as a clear would, at a
// small part of its cost in a directory of thousands of games.
void BoardQuery::showReading(const std::string& fullName) {
  const std::string line = " Reading " + fullName;
  const int rows = (static_cast<int>(line.size()) + TextScreen::kCols - 1) / TextScreen::kCols;
  if (readingRows_ == 0 || rows > kMessageBottom - kMessageTop) {
    ClearMessageArea(ui_);
  } else {
    for (int row = kMessageTop; row < kMessageTop + readingRows_; ++row)
      WriteAt(ui_.pc, row, 1, std::string(TextScreen::kCols, ' '));
    ui_.pc.screen().locate(kMessageTop, 1);
  }
  ui_.pc.screen().printLine(line);
  readingRows_ = rows;
}

void BoardQuery::editBoard() {
  SelectBoardWindow(ui_);
  BoardEditor(ui_, settings_, turned(), board_);
  searchPosition_ = BoardToString(board_);
  searchBoard_ = board_;
}

void BoardQuery::putBack() {
  SelectBoardWindow(ui_);
  board_ = saved_;
  RedrawBoard(ui_.pc, settings_, board_, turned());
}

}  // namespace

std::optional<ChosenGame> BoardDatabaseQuery(const Ui& ui, GameContext& ctx,
                                             const Settings& settings, BoardDbMemory& boardDb) {
  return BoardQuery(ui, ctx, settings, boardDb).run();
}

}  // namespace mdx
