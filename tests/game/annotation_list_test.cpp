#include "game/annotation_list.h"

#include <gtest/gtest.h>

#include <string>

#include "game/annotation.h"

namespace mdx {
namespace {

const std::string kStart = BoardToString(StartPositionBoard());

// A game at a ply with annotations (texts without prefix, each at the ply before it).
GameRecord GameWith(int ply, std::initializer_list<const char*> annotations, int pointer) {
  GameRecord game;
  game.ply = ply;
  game.moveCount = ply;
  int i = 0;
  for (const char* text : annotations) {
    ++i;
    game.annotations[static_cast<size_t>(i)] = AnnotationPrefix(i) + text;
  }
  game.annotationCount = i;
  game.annotationPointer = pointer;
  return game;
}

TEST(StoreAnnotation, StoresTextOrTheBoardAtThisPly) {
  struct Case {
    const char* text;
    int ply;
    std::string stored;  // "" for nothing stored
  } cases[] = {
      {"Opening trap", 1, " 1  :Opening trap"},
      {"Opening trap   ", 9, " 9  :Opening trap"},  // trailing blanks removed
      {"  a gap first", 10, " 10 :  a gap first"},
      {"Ends here", 100, " 100:Ends here"},
      {"b", 7, " 7  :Board = " + kStart},
      {"Brd", 7, " 7  :Board = " + kStart},
      {"BOARD  ", 7, " 7  :Board = " + kStart},
      {"boards", 7, " 7  :boards"},
      {"Board = 123", 7, " 7  :Board = 123"},  // a typed board text is text
      {"\x82t\x82", 3, " 3  :\x82t\x82"},      // code page 437 letters
      {"", 3, ""},
      {"    ", 3, ""},
      {"\x01x", 3, ""},  // a control character first
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    GameRecord game = GameWith(c.ply, {}, 1);
    const bool stored = StoreAnnotation(game, c.text);
    EXPECT_EQ(stored, !c.stored.empty());
    EXPECT_EQ(game.annotations[1], c.stored);
    EXPECT_EQ(game.annotationCount, stored ? 1 : 0);
    EXPECT_EQ(game.annotationPointer, stored ? 2 : 1);
    if (stored) {
      EXPECT_EQ(AnnotationPly(game.annotations[1]), c.ply);
    }
  }
}

TEST(StoreAnnotation, InsertsAtThePointerKeepingPlyOrder) {
  GameRecord game = GameWith(2, {"one", "two", "three"}, 3);  // annotations at plies 1, 2, 3
  ASSERT_TRUE(StoreAnnotation(game, "second at ply 2"));
  EXPECT_EQ(game.annotations[2], " 2  :two");
  EXPECT_EQ(game.annotations[3], " 2  :second at ply 2");
  EXPECT_EQ(game.annotations[4], " 3  :three");
  EXPECT_EQ(game.annotationCount, 4);
  EXPECT_EQ(game.annotationPointer, 4);
}

// Counters read from a file may point anywhere from 0 to 101: the new annotation goes in
// between entry 1 (2 behind the starting position) and the one after the last, so nothing
// is lost, no hole is left and the count covers it.
TEST(StoreAnnotation, APointerFromAFileIsKeptToTheList) {
  struct Case {
    int pointer;
    bool start;  // annotation 1 is the InitAnnotation
    int place;   // where the new one goes
  } cases[] = {
      {0, false, 1},   {1, false, 1}, {3, false, 3}, {4, false, 4}, {9, false, 4},
      {101, false, 4}, {0, true, 2},  {1, true, 2},  {2, true, 2},  {101, true, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "pointer " << c.pointer << (c.start ? " start" : ""));
    GameRecord game = GameWith(5, {"one", "two", "three"}, c.pointer);
    if (c.start) game.annotations[1] = " 0  :Init  = " + kStart;
    const GameRecord before = game;
    ASSERT_TRUE(StoreAnnotation(game, "new"));
    EXPECT_EQ(game.annotationCount, 4);
    EXPECT_EQ(game.annotations[static_cast<size_t>(c.place)], " 5  :new");
    EXPECT_EQ(game.annotationPointer, c.place + 1);
    for (int i = 1; i <= 3; ++i) {
      const int now = i < c.place ? i : i + 1;
      EXPECT_EQ(game.annotations[static_cast<size_t>(now)],
                before.annotations[static_cast<size_t>(i)]);
    }
    EXPECT_EQ(game.annotations[0], "");
    EXPECT_EQ(game.annotations[5], "");
  }
}

TEST(StoreAnnotation, AFullListTakesNoMore) {
  GameRecord game;
  game.ply = 4;
  for (int i = 1; i <= kAnnotationCapacity; ++i)
    game.annotations[static_cast<size_t>(i)] = " 1  :x";
  game.annotationCount = kAnnotationCapacity;
  game.annotationPointer = kAnnotationCapacity + 1;
  const GameRecord before = game;
  EXPECT_TRUE(AnnotationListFull(game));
  EXPECT_FALSE(StoreAnnotation(game, "one more"));
  EXPECT_FALSE(StoreAnnotation(game, "b"));
  EXPECT_EQ(game, before);
  EXPECT_EQ(game.annotations[kAnnotationCapacity + 1], "") << "entry 101 stays empty";
}

TEST(DeleteAnnotation, RemovesOnlyAnEntryOfTheList) {
  GameRecord game = GameWith(2, {"one", "two", "three"}, 2);
  ASSERT_TRUE(DeleteAnnotation(game, 2));
  EXPECT_EQ(game.annotations[1], " 1  :one");
  EXPECT_EQ(game.annotations[2], " 3  :three");
  EXPECT_EQ(game.annotations[3], "");
  EXPECT_EQ(game.annotationCount, 2);
  EXPECT_EQ(game.annotationPointer, 2);
  const GameRecord before = game;
  for (int index : {0, 3, 101, -1}) EXPECT_FALSE(DeleteAnnotation(game, index)) << index;
  EXPECT_EQ(game, before);
  game.annotationCount = -5;  // a count from a file below zero holds nothing
  EXPECT_FALSE(DeleteAnnotation(game, 1));
}

}  // namespace
}  // namespace mdx
