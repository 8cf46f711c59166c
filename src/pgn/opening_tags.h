#pragma once
// The opening names of the commands: the ECO and Opening tags an exported game gets from
// its moves, and the data set's names as the commands load them.

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <ostream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "game/game_record.h"
#include "openings/opening_names.h"
#include "pgn/pgn_reader.h"

namespace mdx {

// Adds ECO (from the moves) and Opening (from the moves unless tags hold one already, the
// heading's) to a game's tags, PGN text, ECO standing before Opening. A game whose moves
// reach no named position gets neither from the moves.
void AddOpeningTags(std::vector<PgnTag>& tags, const GameRecord& game, const OpeningNames& names);

// The data set's names, or null after saying on err ("mardovex COMMAND: ...") why they
// cannot be had.
const OpeningNames* OpeningNamesFor(std::string_view command, std::ostream& err);

// The data set's names read on a thread of their own while a command reads its input.
// Any thread may ask for a position's name, and waits for the names then; a position has
// none when the names cannot be had. The command calls said() before it prints anything,
// so that why the names cannot be had comes first, as OpeningNamesFor says it.
class OpeningsLoading : public OpeningNames {
 public:
  explicit OpeningsLoading(std::string command);
  ~OpeningsLoading() override;
  OpeningsLoading(const OpeningsLoading&) = delete;
  OpeningsLoading& operator=(const OpeningsLoading&) = delete;

  // Waits for the names; the first call says on err why they cannot be had. Null then.
  const OpeningNames* said(std::ostream& err);
  const Opening* ofPosition(const Position& position) const override;

 private:
  const OpeningNames* wait() const;

  const std::string command_;
  mutable std::mutex mutex_;
  mutable std::condition_variable loaded_;
  std::atomic<bool> done_ = false;  // names_ and error_ are set
  bool told_ = false;
  const OpeningNames* names_ = nullptr;
  std::string error_;
  std::thread loader_;
};

}  // namespace mdx
