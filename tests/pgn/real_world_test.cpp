// PGN as sites, engines and old databases write it: clock and evaluation commands, names
// outside code page 437, set-up positions with their castling rights and counters, tags the
// headings have no place for, variants, and what each game file could not hold, counted.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "game/annotation.h"
#include "game/game_file.h"
#include "game/kept_tags.h"
#include "game/stored_game.h"
#include "pgn/fen_command.h"
#include "pgn/game_export.h"
#include "pgn/game_import.h"
#include "pgn/import_names.h"
#include "pgn/pgn_reader.h"
#include "pgn_games.h"
#include "rules/fen.h"

namespace mdx {
namespace {

ImportedGame Import(const std::string& text) {
  const std::vector<PgnGame> games = ReadPgnGames(text);
  EXPECT_EQ(games.size(), 1u) << text;
  return ImportGame(games.at(0), ImportSettings{"", "None"});
}

// The knights out and home again, n half-moves, each followed by the comment.
std::string Shuffled(int halfMoves, const std::string& comment) {
  static const char* kMoves[] = {"Nf3", "Nf6", "Ng1", "Ng8"};
  std::string text;
  for (int i = 0; i < halfMoves; ++i) {
    if (i % 2 == 0) text += std::to_string(i / 2 + 1) + ". ";
    text += std::string(kMoves[i % 4]) + " { " + comment + " } ";
    if (i % 2 == 0) text += std::to_string(i / 2 + 1) + "... ";
  }
  return text;
}

TEST(RealWorldPgn, CommandsInCommentsAreDroppedAndCountedNeverARefusal) {
  // An online blitz game: a clock on every move, an evaluation on some; 120 plies.
  const std::string online = "[Event \"Rated Blitz game\"]\n[Site \"https://lichess.org/x\"]\n\n" +
                             Shuffled(120, "[%clk 0:03:12]") +
                             "61. e4 { [%eval 0.17] [%clk 0:01:02] Best by test } *\n";
  const std::vector<PgnGame> read = ReadPgnGames(online);
  ASSERT_EQ(read.size(), 1u);
  EXPECT_EQ(read[0].commands, 122);
  EXPECT_EQ(read[0].comments, 1);
  const ImportedGame game = ImportGame(read[0], ImportSettings{"", "None"});
  ASSERT_TRUE(game.ok) << game.reason;
  EXPECT_EQ(game.game.annotations[1], " 122:Best by test");  // before the move after it

  // An engine game: an evaluation as text on each of 150 plies; the game file holds 100
  // annotations (one of them the kept Site), the rest are dropped and counted.
  const ImportedGame engine =
      Import("[Event \"TCEC\"]\n[Site \"Cloud\"]\n\n" + Shuffled(150, "+0.17/20 0.5s") + "*\n");
  ASSERT_TRUE(engine.ok) << engine.reason;
  EXPECT_EQ(engine.game.annotationCount, 100);
  EXPECT_EQ(engine.changes.droppedComments, 51);
  EXPECT_TRUE(IsKeptTagsAnnotation(engine.game.annotations[100]));
  EXPECT_EQ(engine.game.annotations[99], " 100:+0.17/20 0.5s");
}

TEST(RealWorldPgn, MovesAsOtherProgramsWriteThem) {
  const struct {
    std::string pgn;
    std::vector<std::string> moves;  // as stored
  } cases[] = {
      {"[FEN \"8/P6k/8/8/8/8/8/K7 w - - 0 1\"]\n\n1. a8Q Kg6 *", {"a8=Q", "Kg6"}},
      {"1. e4 e5 2. Nf3 Nf6 3. Bc4 Bc5 4. o-o 0-0 *",
       {"e4", "e5", "Nf3", "Nf6", "Bc4", "Bc5", "O-O", "O-O"}},
      {"1. e4 d5 2. e5 f5 3. exf6 e.p. Nxf6 (3... -- 4. d4) *",
       {"e4", "d5", "e5", "f5", "exf6", "Nxf6"}},
  };
  for (const auto& c : cases) {
    const ImportedGame game = Import(c.pgn + "\n");
    ASSERT_TRUE(game.ok) << c.pgn << ": " << game.reason;
    for (size_t i = 0; i < c.moves.size(); ++i) EXPECT_EQ(game.game.moves[i + 1], c.moves[i]);
    EXPECT_EQ(game.game.moveCount, static_cast<int>(c.moves.size()) + 1) << c.pgn;
  }
}

TEST(RealWorldPgn, TheFirstFaultIsReportedByItsRealCause) {
  const struct {
    std::string movetext;
    std::string reason;
  } cases[] = {
      {"1. d4 d5 2. Nf3 Nf6 3. e3 Nd7 *", "move 3... Nd7 is ambiguous"},
      {"1. e4 -- 2. d4 *", "move 1... -- is a null move, which a game file cannot hold"},
      {"1. e4 e5 2. Ke3 Nc6\n3. Nf3 & Nf6 *", "move 2. Ke3 is not a legal move"},
      {"1. e4 & e5\n2. Ke3 *", "a character that PGN does not use: \"&\""},
      {"1. e4 e5 2. Ke3 (2. Nf3\n", "move 2. Ke3 is not a legal move"},
  };
  for (const auto& c : cases) {
    const std::vector<PgnGame> read = ReadPgnGames("[Event \"x\"]\n\n" + c.movetext + "\n");
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(ImportGame(read[0], ImportSettings{"", "None"}).reason, c.reason) << c.movetext;
  }
}

TEST(RealWorldPgn, AByteOrderMarkBetweenJoinedFiles) {
  const std::string game = "\xEF\xBB\xBF[Event \"A\"]\n\n1. e4 *\n";
  const std::vector<PgnGame> games = ReadPgnGames(game + "\n" + game + game);
  ASSERT_EQ(games.size(), 3u);
  for (const PgnGame& g : games) {
    EXPECT_EQ(g.fault, "");
    ASSERT_NE(g.tag("Event"), nullptr);
    EXPECT_EQ(*g.tag("Event"), "A");
  }
}

TEST(RealWorldPgn, CharactersCodePage437LacksBecomeTheNearestAndAreCounted) {
  const struct {
    std::string white;  // as the file has it
    std::string heading;
    long changed;
  } cases[] = {
      {"Dannevig, \xC3\x98ystein", "Dannevig, Oystein", 1},  // Ø
      {"\xC5\x9Awiercz, Dariusz", "Swiercz, Dariusz", 1},    // Ś
      {"Nguy\xE1\xBB\x85n", "Nguyen", 1},                    // ễ
      {"Dvo\xC5\x99\xC3\xA1k", "Dvor\xA0k", 1},              // ř (á is in code page 437)
      {"Mo\xCC\x88ller", "Moller", 1},                       // o and a combining diaeresis
      {"J\xF8rgensen", "Jorgensen", 1},                      // Latin-1 ø
      {"M\xFCller", "M\x81ller", 0},                         // Latin-1 ü, which 437 has
  };
  for (const auto& c : cases) {
    const ImportedGame game = Import(
        "[White \"" + c.white + "\"]\n[Black \"B\"]\n\n1. e4 {\xE2\x80\x9Cok\xE2\x80\x9D} *\n");
    ASSERT_TRUE(game.ok) << game.reason;
    EXPECT_EQ(game.game.ownerName, c.heading);
    EXPECT_EQ(game.game.annotations[1], " 2  :\"ok\"");
    EXPECT_EQ(game.changes.characters, c.changed + 2) << c.heading;  // and the two quotes
  }
}

TEST(RealWorldPgn, WhatIsCutIsCounted) {
  const ImportedGame game = Import("[Event \"x\"]\n[Annotator \"" + std::string(2000, 'a') +
                                   "\"]\n\n1. e4 {" + std::string(500, 'b') + "} *\n");
  ASSERT_TRUE(game.ok) << game.reason;
  EXPECT_EQ(game.changes.cutTags, 1);
  EXPECT_EQ(game.changes.cutComments, 1);
  EXPECT_EQ(game.game.annotations[1], " 2  :" + std::string(400, 'b'));
}

TEST(RealWorldPgn, ASetUpPositionKeepsItsCastlingRightsAndCounters) {
  const std::string fen = "r3k2r/8/8/8/8/8/8/R3K2R w Kq - 12 40";
  const ImportedGame game =
      Import("[SetUp \"1\"]\n[FEN \"" + fen + "\"]\n\n40. O-O O-O-O 41. Rf2 *\n");
  ASSERT_TRUE(game.ok) << game.reason;
  // The InitAnnotation stays as every reader of the file knows it; the FEN is kept beside.
  EXPECT_EQ(game.game.annotations[1], InitAnnotation(ParseFen(fen).position->board));
  EXPECT_EQ(game.game.annotations[2], " 999:PGN tags [FEN \"" + fen + "\"]");

  const GameRecord stored = ParseGameFile(FormatGameFile(game.game));
  EXPECT_EQ(FenOf(StartingPosition(stored)), fen);
  EXPECT_EQ(FenOf(PositionAfter(stored, 3).position), "2kr3r/8/8/8/8/8/5R2/R5K1 b - - 15 41");
  const std::string pgn = ExportGame(stored).text;
  EXPECT_NE(pgn.find("[FEN \"" + fen + "\"]"), std::string::npos) << pgn;
  EXPECT_NE(pgn.find("40. O-O O-O-O 41. Rf2 *"), std::string::npos) << pgn;

  // A board set up again in the editor is a new start: the kept FEN no longer counts.
  GameRecord again = stored;
  again.annotations[1] =
      InitAnnotation(ParseFen("r3k2r/8/8/8/8/8/8/R3K1R1 w - - 0 1").position->board);
  EXPECT_EQ(FenOf(StartingPosition(again)), "r3k2r/8/8/8/8/8/8/R3K1R1 w Qkq - 0 1");

  // A position the board alone gives needs nothing beside the InitAnnotation.
  const ImportedGame plain = Import("[FEN \"4k3/8/8/8/8/8/8/4K3 w - - 0 1\"]\n\n1. Kd2 *\n");
  ASSERT_TRUE(plain.ok) << plain.reason;
  EXPECT_EQ(plain.game.annotationCount, 1);
  // The standard position with other counters is a set-up too.
  const ImportedGame late =
      Import("[FEN \"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 12\"]\n\n12. e4 *\n");
  ASSERT_TRUE(late.ok) << late.reason;
  EXPECT_NE(ExportGame(late.game).text.find("12. e4 *"), std::string::npos);
}

TEST(RealWorldPgn, TagsWithoutAHeadingComeBack) {
  const std::string tags =
      "[Event \"Wijk aan Zee\"]\n[Site \"Wijk aan Zee NED\"]\n[Date \"1999.01.20\"]\n"
      "[Round \"4\"]\n[White \"Kasparov, Garry\"]\n[Black \"Topalov, Veselin\"]\n"
      "[Result \"1-0\"]\n[WhiteElo \"2812\"]\n[BlackElo \"2700\"]\n[ECO \"B07\"]\n"
      "[Annotator \"Kasparov\"]\n[TimeControl \"40/7200:3600\"]\n";
  const ImportedGame game = Import(tags + "\n1. e4 d6 1-0\n");
  ASSERT_TRUE(game.ok) << game.reason;
  ASSERT_EQ(game.game.annotationCount, 1);
  EXPECT_EQ(game.game.annotations[1],
            " 999:PGN tags [Site \"Wijk aan Zee NED\"] [Round \"4\"] [ECO \"B07\"] [Annotator "
            "\"Kasparov\"] [TimeControl \"40/7200:3600\"]");
  // Saved by the editor or not, export gives every tag back, in the order PGN wants.
  const std::string pgn = ExportGame(ParseGameFile(FormatGameFile(game.game))).text;
  EXPECT_EQ(pgn.substr(0, pgn.find("\n\n") + 1), tags);
  EXPECT_NE(pgn.find("\n1. e4 d6 1-0\n"), std::string::npos) << pgn;

  // Written in another order, they come back in the order PGN wants, and again as stored.
  const ImportedGame shuffled =
      Import("[ECO \"B07\"]\n[Round \"4\"]\n[Date \"1999.01.20\"]\n[Site \"Wijk\"]\n\n1. e4 *\n");
  ASSERT_TRUE(shuffled.ok) << shuffled.reason;
  EXPECT_EQ(shuffled.game.annotations[1],
            " 999:PGN tags [Site \"Wijk\"] [Round \"4\"] [ECO \"B07\"]");
  EXPECT_EQ(Import(ExportGame(shuffled.game).text).game, shuffled.game);
}

TEST(RealWorldPgn, AFenCommentIsABoardOnlyWhereItComesBackUnchanged) {
  const std::string same = "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1";
  const std::string other = "8/8/8/4k3/8/8/8/4K3 w - - 0 1";
  const ImportedGame game = Import("1. e4 {" + same + "} e5 2. Nf3 {" + other + "} *\n");
  ASSERT_TRUE(game.ok) << game.reason;
  EXPECT_EQ(StoredPositionOf(game.game.annotations[1], 1), StoredPositionKind::Board);
  EXPECT_EQ(game.game.annotations[2], " 4  :" + other);
  const std::string pgn = ExportGame(game.game).text;
  EXPECT_NE(pgn.find("{" + same + "}"), std::string::npos) << pgn;
  EXPECT_NE(pgn.find("{" + other + "}"), std::string::npos) << pgn;
}

TEST(RealWorldPgn, AResultAgainstTheMovesIsWarnedAndACutGameHasNone) {
  const ImportedGame game = Import("[Result \"1-0\"]\n\n1. f3 e5 2. g4 Qh4# 0-1\n");
  ASSERT_TRUE(game.ok) << game.reason;
  EXPECT_EQ(game.warning, "the Result tag says 1-0 but the moves end in 0-1; the tag is kept");
  EXPECT_EQ(Import("[Result \"0-1\"]\n\n1. f3 e5 2. g4 Qh4# 0-1\n").warning, "");
  EXPECT_EQ(Import("[Result \"*\"]\n\n1. f3 e5 2. g4 Qh4# *\n").warning,
            "the game ends in checkmate, but its result is *");

  GameRecord cut = game.game;
  cut.moves[3] = "Ke3";
  const ExportedGame exported = ExportGame(cut);
  EXPECT_EQ(exported.faultPly, 3);
  EXPECT_NE(exported.text.find("[Result \"*\"]"), std::string::npos) << exported.text;
  EXPECT_NE(exported.text.find("1. f3 e5 *"), std::string::npos) << exported.text;
}

TEST(RealWorldPgn, VariantsOtherThanStandardChessAreRefusedByName) {
  for (const char* variant : {"Fischerandom", "Crazyhouse", "Antichess", "chess960"}) {
    const ImportedGame game = Import(
        "[Variant \"" + std::string(variant) +
        "\"]\n[FEN \"bqnb1rkr/pp3ppp/3ppn2/2p5/5P2/P2P4/NPP1P1PP/BQ1BNRKR w HFhf - 2 9\"]\n\n"
        "9. g3 *\n");
    EXPECT_EQ(game.reason, "it is a game of " + std::string(variant) + ", not of standard chess");
  }
  EXPECT_TRUE(Import("[Variant \"Standard\"]\n\n1. e4 *\n").ok);
}

TEST(RealWorldPgn, NoProposedNameStartsWithADash) {
  const struct {
    std::string opponent, date, name;
  } cases[] = {{"-wie", "2001-01", "_wie1-01"}, {"", "", "_-------"}, {"Li", "7", "Li-----7"}};
  for (const auto& c : cases) {
    GameRecord game;
    game.headings[3] = c.opponent;
    game.headings[2] = c.date;
    EXPECT_EQ(ProposedGameName(game), c.name);
  }
}

}  // namespace
}  // namespace mdx
