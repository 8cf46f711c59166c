// In the checked builds (debug, sanitizers) an index past the game's lists stops the program
// at once instead of reading or writing beside them.

#include <gtest/gtest.h>

#include "game/game_record.h"

namespace mdx {
namespace {

#if defined(_GLIBCXX_ASSERTIONS) || defined(MDX_SANITIZE) || !defined(NDEBUG)
constexpr bool kListsChecked = true;
#else
constexpr bool kListsChecked = false;
#endif

TEST(GameRecordBounds, IndexPastTheListsStops) {
  if (!kListsChecked) GTEST_SKIP() << "list bounds are not checked in this build";
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(
      {
        GameRecord game;
        int entry = kMoveCapacity + 1;
        game.moves[static_cast<size_t>(entry)] = "e4";
      },
      "");
  EXPECT_DEATH(
      {
        GameRecord game;
        int entry = kAnnotationCapacity + 2;
        static_cast<void>(game.annotations[static_cast<size_t>(entry)].size());
      },
      "");
}

}  // namespace
}  // namespace mdx
