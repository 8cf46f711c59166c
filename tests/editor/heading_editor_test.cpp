#include "editor/heading_editor.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "openings/opening_table.h"
#include "ui/backend/headless/scripted_pc.h"
#include "ui/pc/error.h"

namespace mdx {
namespace {

// Nine fields: tournament, date, opening, colour, result, opponent, rating, owner, rating.
std::string Keys(const std::string& colour, const std::string& result) {
  // Colour and result get no Enter of their own: Keys("b", "w") is three Enters, "bw", then four
  // Enters. An extra Enter there would answer the next field.
  return "<CR><CR><CR>" + colour + result + "<CR><CR><CR><CR>";
}

// The record is taken by value and handed back edited. The scripted machine is gone on return, so
// a test that reads the screen has to create its own.
GameRecord Edit(GameRecord game, const std::string& script) {
  auto t = MakeScriptedPc(script);
  HeadingEditor(t->pc, game);
  return game;
}

// Headings are not stored in the order they are asked for: the opening, asked third, is heading 5,
// and the opponent, asked sixth, is heading 3. The owner's name is kept outside the headings, in
// ownerName.
TEST(HeadingEditor, EnterOnEveryFieldOfANewGameFillsTheDefaults) {
  GameRecord game = Edit(GameRecord{}, Keys("<CR>", "<CR>"));
  EXPECT_EQ(game.headings[1], "");
  EXPECT_EQ(game.headings[2], "999999");
  EXPECT_EQ(game.headings[3], "Opponent");
  EXPECT_EQ(game.headings[4], "");
  EXPECT_EQ(game.headings[5], "Not defined");
  EXPECT_EQ(game.headings[6], "White");
  EXPECT_EQ(game.headings[7], "?");
  EXPECT_EQ(game.headings[8], "");
  EXPECT_EQ(game.ownerName, "");
}

TEST(HeadingEditor, ColourAndResultKeys) {
  struct Case {
    std::string oldColour, colourKey, colour;
    std::string resultKey, result;
  };
  // Any colour key other than b, B or Enter gives White, even over an old Black. Enter keeps the
  // old colour, or takes White if there was none. An unknown result key such as x stores "?"
  // instead of keeping "Win".
  const Case cases[] = {
      {"", "b", "Black", "w", "Win"},          {"", "B", "Black", "=", "Draw"},
      {"Black", "x", "White", "0", "Loss"},    {"Black", "<CR>", "Black", "x", "?"},
      {"White", "<CR>", "White", "D", "Draw"}, {"", "<CR>", "White", "l", "Loss"},
      {"", "w", "White", "1", "Win"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.colourKey + c.resultKey);
    GameRecord game;
    game.headings[6] = c.oldColour;
    game.headings[7] = "Win";
    game = Edit(game, Keys(c.colourKey, c.resultKey));
    EXPECT_EQ(game.headings[6], c.colour);
    EXPECT_EQ(game.headings[7], c.result);
  }
  GameRecord kept;
  kept.headings[7] = "Draw";
  EXPECT_EQ(Edit(kept, Keys("<CR>", "<CR>")).headings[7], "Draw");
}

TEST(HeadingEditor, TypingReplacesTheOldValue) {
  auto t = MakeScriptedPc(
      "Spring Open<CR>"
      "<CR><CR><CR><CR>"
      "Kasparov<CR>2800<CR>Me<CR><CR>");
  GameRecord game;
  game.headings[1] = "Old tournament name";
  game.headings[3] = "Nobody";
  game.ownerName = "Owner";
  HeadingEditor(t->pc, game);
  EXPECT_EQ(game.headings[1], "Spring Open");
  EXPECT_EQ(game.headings[3], "Kasparov");
  EXPECT_EQ(game.headings[4], "2800");
  EXPECT_EQ(game.ownerName, "Me");
  EXPECT_EQ(game.headings[8], "");
}

// A control or extended first key starts the new value empty: no control byte is stored.
TEST(HeadingEditor, AControlKeyStartsAnEmptyValue) {
  // Escape does not cancel the field: the old "1989" is dropped just as it is after an arrow key,
  // and typing goes on from an empty value.
  auto t = MakeScriptedPc("<Left>Open<CR><Esc>1990<CR><CR><CR><CR><CR><CR><CR><CR>");
  GameRecord game;
  game.headings[1] = "Old";
  game.headings[2] = "1989";
  HeadingEditor(t->pc, game);
  EXPECT_EQ(game.headings[1], "Open");
  EXPECT_EQ(game.headings[2], "1990");
}

TEST(HeadingEditor, ShowsTheFieldsWhereTheyBelong) {
  // The script stops at the owner's rating, so the screen is still up.
  auto t = MakeScriptedPc("S<CR><CR><CR>bw<CR><CR><CR>");
  GameRecord game;
  game.headings[1] = "Old tournament name";
  game.headings[4] = "2500";
  game.ownerName = "Owner";
  // The exception leaves the editor at its ninth field, while t still owns the screen for the
  // checks below.
  EXPECT_THROW(HeadingEditor(t->pc, game), InputExhausted);
  // The 20 blanks after "S" reach past the 19-character old name, so none of its letters remain.
  EXPECT_EQ(t->text(20, 1, 34), "Tournament = S" + std::string(20, ' '));  // old value blanked
  EXPECT_EQ(t->text(21, 1, 23), "Date/game no. = 999999 ");
  EXPECT_EQ(t->text(22, 1, 22), "Opening = Not defined ");
  EXPECT_EQ(t->text(22, 49, 9), " as Black");
  EXPECT_EQ(t->text(22, 65, 12), "Result = Win");
  EXPECT_EQ(t->text(23, 1, 8), "Opponent");
  EXPECT_EQ(t->text(23, 50, 13), "Rating = 2500");
  EXPECT_EQ(t->text(24, 1, 5), "Owner");
  EXPECT_EQ(t->text(24, 50, 9), "Rating = ");
}

// The Opening field of a game whose moves reach a named position is offered the name
// (cut to the field by its last parts) when it names no opening; Enter takes it, Backspace
// edits it, typing replaces it. Without a name, or with names given by the user, nothing
// is offered.
TEST(HeadingEditor, OffersTheOpeningOfTheMovesForAnUnsetOpening) {
  OpeningTable table;
  table.add(
      "eco\tname\tpgn\n"
      "C60\tRuy Lopez\t1. e4 e5 2. Nf3 Nc6 3. Bb5\n"
      "C65\tRuy Lopez: Berlin Defense, Beverwijk Variation and more\t"
      "1. e4 e5 2. Nf3 Nc6 3. Bb5 Nf6 4. O-O Bc5\n",
      "fixture.tsv");
  struct Case {
    std::string moves, before, keys, after;
  };
  const std::string ruy = "e4 e5 Nf3 Nc6 Bb5", berlin = ruy + " Nf6 O-O Bc5";
  const Case cases[] = {
      {ruy, "", "<CR>", "Ruy Lopez"},
      {ruy, "Not defined", "<CR>", "Ruy Lopez"},
      {ruy, "  ", "<CR>", "Ruy Lopez"},
      {berlin, "", "<CR>", "Ruy Lopez: Berlin Defense"},
      {ruy, "", "<BS><BS><BS><BS><BS>Opening<CR>", "Ruy Opening"},
      {ruy, "", "Mine<CR>", "Mine"},
      {ruy, "", "<Esc><CR>", "Not defined"},
      {ruy, "Italian", "<CR>", "Italian"},
      {"e4 a6", "", "<CR>", "Not defined"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.moves + " / " + c.before + " / " + c.keys);
    GameRecord game;
    std::istringstream moves(c.moves);
    game.ply = 1;
    for (std::string move; moves >> move; ++game.ply)
      game.moves[static_cast<size_t>(game.ply)] = move;
    game.moveCount = game.ply;
    game.headings[5] = c.before;
    auto t = MakeScriptedPc("<CR><CR>" + c.keys + "<CR><CR><CR><CR><CR><CR>");
    HeadingEditor(t->pc, game, &table);
    EXPECT_EQ(game.headings[5], c.after);
    EXPECT_EQ(game.moves[1], "e4") << "the moves stay as they were";
  }
  // Without names the field is edited as it always was.
  GameRecord game;
  game.moves[1] = "e4";
  game.moveCount = game.ply = 2;
  auto t = MakeScriptedPc("<CR><CR><CR><CR><CR><CR><CR><CR><CR>");
  HeadingEditor(t->pc, game, nullptr);
  EXPECT_EQ(game.headings[5], "Not defined");
}

}  // namespace
}  // namespace mdx
