// The positions index over a directory of game files in memory: search, tree, and the
// cache beside the games kept right when games change.

#include "positions/position_index.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "game/game_file.h"
#include "rules/fen.h"
#include "ui/pc/file_system.h"

namespace mdx {
namespace {

const std::string kDir = "/work/g/";

// A game file of the owner "Me" with the owner's colour, result and moves.
std::string GameFile(const std::string& colour, const std::string& result,
                     const std::vector<std::string>& moves) {
  GameRecord game;
  game.headings[3] = "Opponent";
  game.headings[6] = colour;
  game.headings[7] = result;
  game.ownerName = "Me";
  for (size_t i = 0; i < moves.size(); ++i) game.moves[i + 1] = moves[i];
  game.moves[moves.size() + 1] = "Stop";
  game.moveCount = static_cast<int>(moves.size()) + 1;
  game.ply = game.moveCount;
  return FormatGameFile(game);
}

Position At(const std::string& fen) {
  const FenRead read = ParseFen(fen);
  EXPECT_TRUE(read.position) << fen;
  return read.position.value_or(Position{});
}

const std::string kStart = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";
const std::string kAfterE4 = "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1";
const std::string kAfterE4E5 = "rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR w KQkq e6 0 2";
// Reached by 1.e4 e5 2.Nf3 Nc6 and by 1.Nf3 Nc6 2.e4 e5.
const std::string kFourKnights = "r1bqkbnr/pppp1ppp/2n5/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R w KQkq - 2 3";

class Index : public ::testing::Test {
 public:
  void SetUp() override {
    fs.addDirectory("/work/g");
    Put("Smit----.GAM", GameFile("White", "Win", {"e4", "e5", "Nf3", "Nc6", "Bb5", "a6"}));
    Put("Jone----.GAM", GameFile("Black", "Draw", {"Nf3", "Nc6", "e4", "e5", "Bc4"}));
    Put("Li------.GAM", GameFile("White", "Loss", {"e4", "c5", "Nf3"}));
    Put("kasp----.GAM", GameFile("Black", "Loss", {"e4", "e5", "Nf3", "Nf6"}));
    Put("Zed-----.GAM", GameFile("White", "?", {"e4", "e5", "Nf3", "Nc6", "Bc4"}));
  }
  void Put(const std::string& name, const std::string& bytes) {
    fs.replaceFile(kDir + name, bytes);
  }
  // The game files of the directory in the directory order (as the commands list them).
  std::vector<std::string> Paths() {
    std::vector<std::string> names;
    for (const DirEntry& entry : fs.list(kDir))
      if (entry.name.ends_with(".GAM")) names.push_back(entry.name);
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
      return lowerCase(a) < lowerCase(b);
    });
    for (std::string& name : names) name = kDir + name;
    return names;
  }
  static std::string lowerCase(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
  }
  // "name:ply" of each hit.
  static std::string Hits(const PositionIndex& index, const std::string& fen) {
    std::string text;
    for (const PositionHit& hit : index.search(At(fen)))
      text +=
          (text.empty() ? "" : " ") + index.games()[hit.game].name + ":" + std::to_string(hit.ply);
    return text;
  }
  // "SAN games wins draws losses" of each line.
  static std::string Tree(const PositionIndex& index, const std::string& fen) {
    std::ostringstream text;
    for (const TreeMove& line : index.tree(At(fen)))
      text << line.san << " " << line.games << " " << line.wins << " " << line.draws << " "
           << line.losses << " " << line.percent() << "; ";
    return text.str();
  }

  MemoryFileSystem fs;
};

TEST_F(Index, TheTreeCountsAndScoresAsByHandForTheSideToMove) {
  MemoryCacheStore cache;
  PositionIndex index(fs, cache);
  const RefreshReport report = index.refresh(Paths());
  EXPECT_EQ(report.games, 5u);
  EXPECT_EQ(report.read, 5u);
  EXPECT_TRUE(report.rebuilt);
  // e4: Smith (owner White wins), Li (owner White loses), kasp (owner Black loses), Zed
  // (no result); Nf3: Jones (a draw).
  EXPECT_EQ(Tree(index, kStart), "e4 4 2 0 1 66.6667; Nf3 1 0 1 0 50; ");
  // Black to move: the same games scored for Black.
  EXPECT_EQ(Tree(index, kAfterE4), "e5 3 0 0 2 0; c5 1 1 0 0 100; ");
  EXPECT_EQ(Tree(index, kAfterE4E5), "Nf3 3 2 0 0 100; ");
  // The transposition of Jones's game joins the others; Zed's result is not known.
  EXPECT_EQ(Tree(index, kFourKnights), "Bc4 2 0 1 0 50; Bb5 1 1 0 0 100; ");
  // A position where every game ended has no moves.
  EXPECT_EQ(Tree(index, "r1bqkbnr/1ppp1ppp/p1n5/1B2p3/4P3/5N2/PPPP1PPP/RNBQK2R w KQkq - 0 4"), "");
}

TEST_F(Index, SearchFindsEveryGameAndPlyInTheDirectoryOrder) {
  MemoryCacheStore cache;
  PositionIndex index(fs, cache);
  index.refresh(Paths());
  EXPECT_EQ(Hits(index, kFourKnights), "Jone----.GAM:4 Smit----.GAM:4 Zed-----.GAM:4");
  EXPECT_EQ(Hits(index, kStart),
            "Jone----.GAM:0 kasp----.GAM:0 Li------.GAM:0 Smit----.GAM:0 Zed-----.GAM:0");
  EXPECT_EQ(Hits(index, "8/8/8/8/8/8/8/K6k w - - 0 1"), "");
}

TEST_F(Index, CastlingAndEnPassantRightsTellBoardsApart) {
  // The kings walk out and back: castling is lost, though the editor's lenient rules let
  // White castle at ply 11, which the rules of chess refuse; the game counts up to ply 10.
  Put("Walk----.GAM",
      GameFile("White", "Win",
               {"e4", "e5", "Ke2", "Ke7", "Ke1", "Ke8", "Nf3", "Nf6", "Bc4", "Bc5", "O-O", "d6"}));
  // A double step beside a pawn that may take en passant.
  Put("Pass----.GAM", GameFile("White", "Win", {"e4", "Nf6", "e5", "d5", "exd6"}));
  MemoryCacheStore cache;
  PositionIndex index(fs, cache);
  index.refresh(Paths());
  const std::string walked = "rnbqk2r/pppp1ppp/5n2/2b1p3/2B1P3/5N2/PPPP1PPP/RNBQK2R w";
  EXPECT_EQ(Hits(index, walked + " - - 6 6"), "Walk----.GAM:10");
  EXPECT_EQ(Hits(index, walked + " KQkq - 6 6"), "");
  EXPECT_EQ(Tree(index, walked + " - - 6 6"), "");  // O-O is no move of chess here

  const std::string passed = "rnbqkb1r/ppp1pppp/5n2/3pP3/8/8/PPPP1PPP/RNBQKBNR w KQkq";
  EXPECT_EQ(Hits(index, passed + " d6 0 3"), "Pass----.GAM:4");
  EXPECT_EQ(Hits(index, passed + " - 0 3"), "");
  EXPECT_EQ(Tree(index, passed + " d6 0 3"), "exd6 1 1 0 0 100; ");
}

TEST_F(Index, AGameFileThatCannotBeReadIsKeptAsSuchAndTheOthersAreFound) {
  Put("Bad-----.GAM", "only\r\nthree\r\nlines\r\n");
  MemoryCacheStore cache;
  PositionIndex index(fs, cache);
  index.refresh(Paths());
  ASSERT_EQ(index.games().front().name, "Bad-----.GAM");
  EXPECT_NE(index.games().front().errorCode, 0);
  EXPECT_EQ(index.games().front().count, 0u);
  EXPECT_EQ(Hits(index, kFourKnights), "Jone----.GAM:4 Smit----.GAM:4 Zed-----.GAM:4");
}

// Each change to the directory after the cache was written, seen by a fresh index.
TEST_F(Index, AStaleCacheGivesTheRightAnswer) {
  const struct {
    const char* what;
    std::function<void(Index&)> change;
    std::string hits;  // of kFourKnights afterwards
    size_t read;       // files read again
    size_t removed;    // entries dropped
  } cases[] = {
      {"nothing", [](Index&) {}, "Jone----.GAM:4 Smit----.GAM:4 Zed-----.GAM:4", 0, 0},
      {"edited",
       [](Index& t) {
         t.Put("Zed-----.GAM", GameFile("White", "?", {"d4", "d5"}));
       },
       "Jone----.GAM:4 Smit----.GAM:4", 1, 0},
      {"edited, same size",
       [](Index& t) {
         t.Put("Smit----.GAM", GameFile("White", "Win", {"e4", "e5", "Nf3", "Nc6", "Bb5", "a5"}));
       },
       "Jone----.GAM:4 Smit----.GAM:4 Zed-----.GAM:4", 1, 0},
      {"added",
       [](Index& t) {
         t.Put("Abe-----.GAM", GameFile("Black", "Win", {"Nf3", "Nc6", "e4", "e5"}));
       },
       "Abe-----.GAM:4 Jone----.GAM:4 Smit----.GAM:4 Zed-----.GAM:4", 1, 0},
      {"removed", [](Index& t) { t.fs.removeFile(kDir + "Jone----.GAM"); },
       "Smit----.GAM:4 Zed-----.GAM:4", 0, 1},
      {"renamed",
       [](Index& t) {
         t.Put("Abe-----.GAM", t.fs.readFile(kDir + "Zed-----.GAM"));
         t.fs.removeFile(kDir + "Zed-----.GAM");
       },
       "Abe-----.GAM:4 Jone----.GAM:4 Smit----.GAM:4", 1, 1},
  };
  for (const auto& c : cases) {
    SetUp();
    for (const std::string name : {"Abe-----.GAM", "Bad-----.GAM"})
      if (fs.exists(kDir + name)) fs.removeFile(kDir + name);
    FileCacheStore cache(fs, kDir);
    if (fs.exists(cache.path())) fs.removeFile(cache.path());
    {
      PositionIndex first(fs, cache);
      first.refresh(Paths());
      first.save();
    }
    c.change(*this);
    PositionIndex later(fs, cache);
    const RefreshReport report = later.refresh(Paths());
    EXPECT_FALSE(report.rebuilt) << c.what;
    EXPECT_EQ(report.read, c.read) << c.what;
    EXPECT_EQ(report.removed, c.removed) << c.what;
    EXPECT_EQ(Hits(later, kFourKnights), c.hits) << c.what;
    // The cache is written again only when something changed.
    const FileStamp written = fs.stampOf(cache.path());
    later.save();
    EXPECT_EQ(fs.stampOf(cache.path()) == written, c.read == 0 && c.removed == 0) << c.what;
  }
}

TEST_F(Index, TheSameSizeEditIsSeenThoughOnlyItsContentChanged) {
  // a6 and a5 give files of one size: only the stamp tells them apart.
  FileCacheStore cache(fs, kDir);
  PositionIndex first(fs, cache);
  first.refresh(Paths());
  first.save();
  const long long before = fs.fileSize(kDir + "Smit----.GAM");
  Put("Smit----.GAM", GameFile("White", "Win", {"e4", "e5", "Nf3", "Nc6", "Bb5", "a5"}));
  ASSERT_EQ(fs.fileSize(kDir + "Smit----.GAM"), before);
  PositionIndex later(fs, cache);
  later.refresh(Paths());
  EXPECT_EQ(Tree(later, "r1bqkbnr/pppp1ppp/2n5/1B2p3/4P3/5N2/PPPP1PPP/RNBQK2R b KQkq - 3 3"),
            "a5 1 0 0 1 0; ");
}

TEST_F(Index, AnEntryWrittenJustBeforeTheCacheIsReadAgain) {
  MemoryCacheStore cache;
  {
    PositionIndex first(fs, cache);
    first.refresh(Paths());
    first.save();
  }
  // The cache says it was written in the same second as Zed's last change, so a change in
  // that second might not show in Zed's times.
  cache.stored()->writtenAt = fs.stampOf(kDir + "Zed-----.GAM").modified;
  PositionIndex later(fs, cache);
  EXPECT_EQ(later.refresh(Paths()).read, 1u);
  EXPECT_EQ(later.refresh(Paths()).read, 0u);
}

TEST_F(Index, ADamagedCacheIsBuiltAgain) {
  const struct {
    const char* what;
    std::function<void(std::string&)> damage;
  } cases[] = {
      {"a byte changed", [](std::string& b) { b[b.size() / 2] ^= 0x20; }},
      {"cut short", [](std::string& b) { b.resize(b.size() - 9); }},
      {"another version", [](std::string& b) { b[8] = static_cast<char>(b[8] + 1); }},
      {"no cache at all", [](std::string& b) { b = "MDX"; }},
      {"empty", [](std::string& b) { b.clear(); }},
  };
  for (const auto& c : cases) {
    FileCacheStore cache(fs, kDir);
    {
      PositionIndex first(fs, cache);
      first.refresh(Paths());
      first.save();
    }
    std::string bytes = fs.readLargeFile(cache.path(), size_t{1} << 30);
    c.damage(bytes);
    fs.replaceFile(cache.path(), bytes);
    PositionIndex later(fs, cache);
    const RefreshReport report = later.refresh(Paths());
    EXPECT_TRUE(report.rebuilt) << c.what;
    EXPECT_EQ(report.read, 5u) << c.what;
    EXPECT_EQ(Hits(later, kFourKnights), "Jone----.GAM:4 Smit----.GAM:4 Zed-----.GAM:4") << c.what;
    later.save();
    PositionIndex again(fs, cache);
    EXPECT_EQ(again.refresh(Paths()).read, 0u) << c.what;
  }
}

TEST_F(Index, OneChangedGameIsTakenInAlone) {
  MemoryCacheStore cache;
  PositionIndex index(fs, cache);
  index.refresh(Paths());
  index.save();
  Put("Zed-----.GAM", GameFile("White", "Win", {"Nf3", "Nc6", "e4", "e5", "Bb5"}));
  index.update(kDir + "Zed-----.GAM");
  EXPECT_EQ(Tree(index, kFourKnights), "Bb5 2 2 0 0 100; Bc4 1 0 1 0 50; ");
  Put("Abe-----.GAM", GameFile("White", "Draw", {"e4", "e5", "Nf3", "Nc6"}));
  index.update(kDir + "Abe-----.GAM");
  fs.removeFile(kDir + "Jone----.GAM");
  index.update(kDir + "Jone----.GAM");
  EXPECT_EQ(Hits(index, kFourKnights), "Abe-----.GAM:4 Smit----.GAM:4 Zed-----.GAM:4");
  // What was taken in is what a full look at the directory finds, and the cache keeps it.
  index.save();
  PositionIndex fresh(fs, cache);
  EXPECT_EQ(fresh.refresh(Paths()).read, 0u);
  EXPECT_EQ(Hits(fresh, kFourKnights), "Abe-----.GAM:4 Smit----.GAM:4 Zed-----.GAM:4");
}

TEST_F(Index, ManyGamesAreReadOnSeveralThreadsInTheirOrder) {
  for (int i = 0; i < 300; ++i) {
    char name[16];
    std::snprintf(name, sizeof name, "M%07d.GAM", i);
    Put(name, GameFile(i % 2 ? "Black" : "White", "Win", {"d4", "d5", i % 3 ? "c4" : "Nf3"}));
  }
  MemoryCacheStore cache;
  PositionIndex index(fs, cache);
  size_t lastDone = 0;
  index.refresh(Paths(), [&](size_t done, size_t total) {
    EXPECT_EQ(total, 305u);
    EXPECT_GE(done, lastDone);
    lastDone = done;
  });
  EXPECT_EQ(lastDone, 305u);
  const std::vector<PositionHit> hits = index.search(At(kStart));
  ASSERT_EQ(hits.size(), 305u);
  for (size_t i = 1; i < hits.size(); ++i) EXPECT_LT(hits[i - 1].game, hits[i].game);
  // 100 of the 300 play Nf3 (i divisible by 3); owner White wins on even i.
  EXPECT_EQ(Tree(index, "rnbqkbnr/ppp1pppp/8/3p4/3P4/8/PPP1PPPP/RNBQKBNR w KQkq d6 0 2"),
            "c4 200 100 0 100 50; Nf3 100 50 0 50 50; ");
}

}  // namespace
}  // namespace mdx

namespace mdx {
namespace {

TEST(EmptyIndex, ADirectoryWithoutGamesKeepsItsCache) {
  MemoryFileSystem fs;
  MemoryCacheStore cache;
  PositionIndex first(fs, cache);
  EXPECT_TRUE(first.refresh({}).rebuilt);
  first.save();
  PositionIndex later(fs, cache);
  EXPECT_FALSE(later.refresh({}).rebuilt);
  EXPECT_TRUE(later.search(PositionOfBoard(StartPositionBoard())).empty());
}

}  // namespace
}  // namespace mdx
