// Against a peer that nobody here wrote: Debian's pgn-extract reads what we export and
// writes the positions we compute, on its own eco.pgn (about 2,000 opening lines, 20,000
// half-moves) and on a few games with every kind of move.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "game/game_file.h"
#include "game/stored_game.h"
#include "pgn/game_export.h"
#include "pgn/game_import.h"
#include "pgn/pgn_commands.h"
#include "pgn/pgn_reader.h"
#include "rules/fen.h"
#include "rules/pgn_extract_data.h"  // tests/rules/
#include "rules/process_move.h"
#include "ui/pc/file_system.h"

namespace mdx {
namespace {

namespace fsys = std::filesystem;
using testing::kEcoPgn;
using testing::kPgnExtract;

// Games with castling both ways, en passant, promotions to every piece, checks, mate,
// stalemate and from-square hints of every kind.
const std::string kSpecial = R"([Event "Opera"]
[White "Morphy"]
[Black "Duke"]
[Result "1-0"]

1. e4 e5 2. Nf3 d6 3. d4 Bg4 4. dxe5 Bxf3 5. Qxf3 dxe5 6. Bc4 Nf6 7. Qb3 Qe7
8. Nc3 c6 9. Bg5 b5 10. Nxb5 cxb5 11. Bxb5+ Nbd7 12. O-O-O Rd8 13. Rxd7 Rxd7
14. Rd1 Qe6 15. Bxd7+ Nxd7 16. Qb8+ Nxb8 17. Rd8# 1-0

[Event "Stalemate"]
[Result "1/2-1/2"]

1. e3 a5 2. Qh5 Ra6 3. Qxa5 h5 4. h4 Rah6 5. Qxc7 f6 6. Qxd7+ Kf7 7. Qxb7 Qd3
8. Qxb8 Qh7 9. Qxc8 Kg6 10. Qe6 1/2-1/2

[Event "Passing"]
[Result "*"]

1. e4 d5 2. e5 f5 3. exf6 Nc6 4. fxg7 Nf6 5. gxh8=Q Bg4 6. d4 Qd6 7. Qxf8+ Kd7
8. Qxa8 Qb4+ 9. c3 Qxb2 10. Bxb2 e5 11. Nf3 exd4 12. Be2 dxc3 13. O-O cxb2 14. Re1
bxa1=Q 15. Qb3 Qxb1 16. Bf1 *

[Event "Promotions"]
[SetUp "1"]
[FEN "4k3/1P4P1/8/8/8/8/1p4p1/4K3 w - - 0 1"]
[Result "*"]

1. b8=Q+ Kd7 2. g8=N b1=R+ 3. Kd2 g1=B 4. Qb5+ Ke6 5. Qc4+ Kd7 6. Nf6+ Ke7 *

[Event "Hints"]
[SetUp "1"]
[FEN "4k3/8/8/R7/8/8/8/R3K3 w Q - 0 1"]
[Result "*"]

1. R1a3 Kd7 2. Rb5 Kc6 3. Rbb3 Kc7 4. Rb7+ Kxb7 *

[Event "Queens"]
[SetUp "1"]
[FEN "4k3/8/8/8/8/Q7/8/Q1Q1K3 w - - 0 1"]
[Result "*"]

1. Qa1b2 Kd7 *
)";

// The first test imports the whole collection once under each of these, so every game goes through
// each way of storing its moves before it is exported.
constexpr std::string_view kNotations[] = {kLongAlgebraic, kEnglishAlgebraic, kComputerAlgebraic,
                                           kEnglishDescriptive, kInternationalNumeric};

// Each test gets a directory of its own, removed with everything in it when the fixture is
// destroyed.
class TempDir {
 public:
  TempDir() {
    // mkdtemp writes the name it chose over the six X characters, so this must be a writable array
    // and not a pointer to a literal. path_ copies the result before the array goes out of scope.
    char pattern[] = "/tmp/mdx_pgnXXXXXX";
    path_ = mkdtemp(pattern);
  }
  ~TempDir() {
    // The overload that takes an error code does not throw on a file system error. An exception
    // leaving a destructor would end the whole test program.
    std::error_code ignored;
    fsys::remove_all(path_, ignored);
  }
  fsys::path operator/(const std::string& name) const { return path_ / name; }

 private:
  fsys::path path_;
};

// Binary mode keeps the line ends as they are on disk. A file that cannot be opened gives an empty
// string, not an error, so callers check the size or the number of games.
std::string Slurp(const fsys::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteFile(const fsys::path& path, const std::string& text) {
  // The stream is a temporary: it is flushed and closed at the end of this statement, so the text
  // is on disk before pgn-extract is started on it.
  std::ofstream(path, std::ios::binary) << text;
}

// Runs pgn-extract on input, writing to output; what it logs (errors and warnings).
std::string PgnExtract(const std::string& options, const fsys::path& input,
                       const fsys::path& output, const TempDir& dir) {
  const fsys::path log = dir / "pgn-extract.log";
  const std::string command = std::string(kPgnExtract) + " -s " + options + " -l " + log.string() +
                              " -o " + output.string() + " " + input.string() + " >/dev/null 2>&1";
  // A failed run is recorded but does not stop here, and the log is still returned, so the
  // caller's own checks can show what pgn-extract said.
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  return Slurp(log);
}

// One line a game: pgn-extract's moves (and comments, when asked) without the rest.
std::vector<std::string> GameLines(const std::string& text) {
  // Counting lines as games works only with the options in kBareMoves, which keep a game on one
  // line. The blank lines between games are dropped, also those holding just a carriage return.
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    if (line.find_first_not_of(" \r") != std::string::npos) lines.push_back(line);
  return lines;
}
// Tags, move numbers and results go, so that what is left can be compared with MovesOf word for
// word. The width of 100000 keeps even a long game from being wrapped, which GameLines would count
// as several games.
constexpr const char* kBareMoves = "--notags --nomovenumbers --noresults -w 100000";

std::vector<PgnGame> ReadPgn(const std::string& text) {
  std::istringstream in(text);
  PgnReader reader(in);
  std::vector<PgnGame> games;
  // The game is moved into the list and the same object is handed to next() again, so this relies
  // on next() filling it afresh.
  for (PgnGame game; reader.next(game);) games.push_back(std::move(game));
  return games;
}

// Comments are passed over: "1. e4 {note} e5" gives "e4 e5", with one space between moves and none
// at the ends.
std::string MovesOf(const PgnGame& game) {
  std::string moves;
  for (const PgnElement& e : game.movetext)
    if (e.kind == PgnElement::Kind::kMove) moves += (moves.empty() ? "" : " ") + e.text;
  return moves;
}

std::vector<GameRecord> ImportAll(const std::string& text, std::string_view translation) {
  std::vector<GameRecord> games;
  for (const PgnGame& pgn : ReadPgn(text)) {
    const ImportedGame imported = ImportGame(pgn, ImportSettings{"", std::string(translation)});
    // A refused game fails the test but is still added below. The list keeps one entry for each
    // game read, so index g means the same game here and in pgn-extract's lines.
    EXPECT_TRUE(imported.ok) << "game " << pgn.number << ": " << imported.reason;
    games.push_back(imported.game);
  }
  return games;
}

// A game that ended in mate or stalemate gets the result its owner would give it.
void RecordTheEnd(GameRecord& game) {
  // The replay runs until a step is no move, which leaves its position at the end of the game.
  // Games that end in neither mate nor stalemate keep the result they were imported with.
  StoredGameReplay replay(game);
  while (replay.next(false).step == StoredGameReplay::Step::kMoved) {
  }
  const Outcome end = OutcomeOf(replay.position());
  if (end == Outcome::kStalemate) game.headings[7] = "Draw";
  // In a mate the side to move has lost. With side 1 to move and headings[6] not "Black", both
  // comparisons are true and the result is "Win"; with side 1 to move and "Black" they differ and
  // it is "Loss".
  if (end == Outcome::kCheckmate)
    game.headings[7] =
        (replay.position().sideToMove == 1) == (game.headings[6] != "Black") ? "Win" : "Loss";
}

class PgnExtractTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!testing::PgnExtractAvailable())
      GTEST_SKIP() << "pgn-extract is not installed (" << kPgnExtract << ")";
    eco_ = Slurp(kEcoPgn);
    // An empty or cut file would leave the tests with little to compare. A fatal failure in SetUp
    // also keeps the test body from running.
    ASSERT_GT(eco_.size(), 100000u);
  }
  std::string eco_;
  TempDir dir_;
};

TEST_F(PgnExtractTest, ReadsEveryExportedGameOfEveryNotationWithTheSameSan) {
  std::string exported;
  size_t games = 0;
  for (std::string_view notation : kNotations) {
    for (GameRecord& game : ImportAll(eco_ + "\n" + kSpecial, notation)) {
      RecordTheEnd(game);
      const ExportedGame out = ExportGame(game);
      EXPECT_EQ(out.faultPly, 0) << out.reason;
      exported += out.text;
      ++games;
    }
  }
  // Five notations times about 2,000 opening lines should give roughly this many; far fewer would
  // mean that part of the collection was never tried.
  ASSERT_GT(games, 10000u);
  WriteFile(dir_ / "ours.pgn", exported);
  // Only the log matters in this run: an empty one means that pgn-extract found nothing to
  // complain of. The copy is not read.
  EXPECT_EQ(PgnExtract("", dir_ / "ours.pgn", dir_ / "copy.pgn", dir_), "");
  PgnExtract(std::string("-Wsan --nocomments ") + kBareMoves, dir_ / "ours.pgn", dir_ / "san.txt",
             dir_);
  const std::vector<std::string> theirs = GameLines(Slurp(dir_ / "san.txt"));
  const std::vector<PgnGame> ours = ReadPgn(exported);
  ASSERT_EQ(theirs.size(), ours.size());
  int differences = 0;
  for (size_t g = 0; g < ours.size() && differences < 10; ++g) {
    // Splitting into words and joining them with single spaces gives the same form as MovesOf, so
    // spacing cannot count as a difference.
    std::istringstream words(theirs[g]);
    std::string theirMoves, word;
    while (words >> word) theirMoves += (theirMoves.empty() ? "" : " ") + word;
    if (MovesOf(ours[g]) != theirMoves) {
      ADD_FAILURE() << "game " << g + 1 << "\n ours:   " << MovesOf(ours[g])
                    << "\n theirs: " << theirMoves;
      ++differences;
    }
  }
}

TEST_F(PgnExtractTest, FenAtEveryPlyEqualsPgnExtracts) {
  WriteFile(dir_ / "eco.pgn", eco_);
  // The collection's own comments are dropped, so each brace left in the output opens a FEN, one
  // after every half-move.
  PgnExtract(std::string("--fencomments --nocomments ") + kBareMoves, dir_ / "eco.pgn",
             dir_ / "fen.txt", dir_);
  const std::vector<std::string> theirs = GameLines(Slurp(dir_ / "fen.txt"));
  const std::vector<GameRecord> ours = ImportAll(eco_, kNone);
  ASSERT_EQ(theirs.size(), ours.size());
  int differences = 0, plies = 0;
  for (size_t g = 0; g < ours.size() && differences < 10; ++g) {
    StoredGameReplay replay(ours[g]);
    // Each "{ " found stands for one half-move, and the replay is advanced once for it, which
    // keeps both sides at the same ply.
    for (size_t open = theirs[g].find("{ "); open != std::string::npos;
         open = theirs[g].find("{ ", open + 1)) {
      // The text between the braces without its spaces: in "e4 { X } e5" open is 3 and " }" is
      // found at 6, so one character is taken from 5.
      const std::string fen = theirs[g].substr(open + 2, theirs[g].find(" }", open) - open - 2);
      const bool moved = replay.next(false).step == StoredGameReplay::Step::kMoved;
      ++plies;
      if (!moved || FenOf(replay.position()) != fen) {
        ADD_FAILURE() << "game " << g + 1 << " ply " << replay.ply() - 1
                      << "\n ours:   " << FenOf(replay.position()) << "\n theirs: " << fen;
        ++differences;
        // After one wrong position the later ones would mostly differ too, so only the first of
        // each game is reported.
        break;
      }
    }
  }
  // Without this the test would pass on output in which no FEN was found, since the inner loop
  // would then never run.
  EXPECT_GT(plies, 20000);
}

// On a file system in memory, through the commands: names, directory order and all.
TEST_F(PgnExtractTest, EcoImportedExportedAndImportedAgainGivesTheSameGameFiles) {
  for (const char* translation : {"English algebraic", "English descriptive"}) {
    // A new file system for each notation, so that files of the first round cannot affect the
    // names or contents of the second.
    MemoryFileSystem fs;
    std::ostringstream out, err;
    CommandIo io{fs, out, err, MemoryOpener(fs), false};
    fs.replaceFile("/work/mardovex.dat",
                   std::string("./\r\n\r\nMonochrome\r\n") + translation + "\r\n");
    fs.replaceFile("/work/eco.pgn", eco_);
    fs.addDirectory("/work/first");
    fs.addDirectory("/work/second");
    ASSERT_EQ(RunPgnCommand({"import", "-d", "first", "eco.pgn"}, io), 0) << err.str();
    ASSERT_EQ(RunPgnCommand({"export", "-o", "again.pgn", "first"}, io), 0) << err.str();
    ASSERT_EQ(RunPgnCommand({"import", "-d", "second", "again.pgn"}, io), 0) << err.str();
    // Both lists are compared entry by entry, so a game that got another name or place the second
    // time fails, even if its bytes are the same.
    const auto first = fs.list("/work/first"), second = fs.list("/work/second");
    ASSERT_EQ(first.size(), second.size());
    EXPECT_GT(first.size(), 2000u);
    for (size_t i = 0; i < first.size(); ++i) {
      ASSERT_EQ(first[i].name, second[i].name);
      ASSERT_EQ(fs.readFile("/work/first/" + first[i].name),
                fs.readFile("/work/second/" + second[i].name))
          << translation << " " << first[i].name;
    }
  }
}

}  // namespace
}  // namespace mdx
