#include "boarddb/board_query.h"

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "boarddb/board_editor.h"
#include "display/board_drawing.h"
#include "display/screen_layout.h"
#include "files/file_prompt.h"
#include "game/annotation.h"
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

// The files matching the search in directory order, each whose first annotation stores a
// board shown when the position is empty (Browse) or equals it to the last character.
void BoardQuery::search(const std::string& position) {
  BoardDbMemory& remembered = boardDb_;
  ClearMessageArea(ui_);
  ui_.pc.screen().printLine(std::string(kTitle) + remembered.directory);
  const FileSpec asked =
      PICKGAME(ui_, {remembered.directory, remembered.pattern, remembered.extension});
  if (asked.cancelled()) return;
  remembered = {asked.directory, asked.name, asked.extension};

  Dos& dos = ui_.pc.dos();
  const std::vector<FoundFile> files =
      dos.find(remembered.directory + remembered.pattern + "." + remembered.extension, 0);
  // The directory as the system names it, looked up once: each file is read under it by
  // the name the listing gave.
  const std::string systemDirectory =
      dos.resolve(remembered.directory.empty() ? "." : remembered.directory);
  FoundChoice choice = FoundChoice::Next;
  readingRows_ = 0;  // the title and the picker stand in the message area
  for (const FoundFile& file : files) {
    const std::string fullName = remembered.directory + file.name;
    showReading(fullName);
    std::optional<GameFileHead> read;
    std::string stored;
    try {
      read.emplace(dos.fileSystem().readFile(systemDirectory + "/" + SystemName(file.name)));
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
  ctx_.gameName.clear();
  ClearMessageArea(ui_);
  ui_.pc.screen().locate(22, 20);
  ui_.pc.screen().print("No more files that match search criteria!");
  ui_.pc.screen().locate(23, 20);
  PAUSE2(ui_);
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
