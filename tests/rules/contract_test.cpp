// In debug and sanitizer builds the rules stop at the first square read off the board, the
// first position read past a candidate list and a refused move carried out.

#include "rules/contract.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "rules/board.h"
#include "rules/move_execution.h"
#include "rules/move_state.h"
#include "rules/position.h"
#include "rules/process_move.h"

namespace mdx {
namespace {

constexpr const char* kBroken = "rules contract broken";

struct Breach {
  std::string what;
  std::function<void()> act;
};

TEST(RulesContracts, StopAtTheFirstBreach) {
  if (!kRulesContractsChecked) GTEST_SKIP() << "the contracts are compiled out in this build";
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const std::vector<Breach> breaches{
      {"index 0",
       [] {
         Board board;
         board[0] = '1';
       }},
      {"index 65",
       [] {
         const Board board;
         static_cast<void>(board[65]);
       }},
      // (2, 0) has h1's index, so rank and file are checked apart.
      {"file 0", [] { static_cast<void>(Board().at(2, 0)); }},
      {"rank 9", [] { static_cast<void>(Board().at(9, 1)); }},
      {"rank of index 0", [] { static_cast<void>(RankOf(0)); }},
      {"past the list",
       [] {
         CandidateList list;
         list.add(5);
         static_cast<void>(list.square(1));
       }},
      {"before the list",
       [] {
         CandidateList list;
         list.add(5);
         list.eliminate(-1);
       }},
      {"a 65th candidate",
       [] {
         CandidateList list;
         for (int square = 1; square <= 64; ++square) list.add(square);
         list.add(1);
       }},
      {"a candidate off the board", [] { CandidateList().add(0); }},
      {"a refused move carried out",
       [] {
         Board board = testing::StartPosition();
         std::string entry = "e5";
         const MoveState move = ProcessMove(board, entry, 1, kLongAlgebraic, nullptr);
         ApplyMove(board, move);
       }},
  };
  for (const Breach& breach : breaches) EXPECT_DEATH(breach.act(), kBroken) << breach.what;
}

}  // namespace
}  // namespace mdx
