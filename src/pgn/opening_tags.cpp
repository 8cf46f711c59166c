/*
 * Works out the ECO and Opening tags of a game from its moves, and fetches the opening names for
 * the commands, at once or on a thread of their own. The loading thread fills names_ and error_
 * under the mutex and then raises done_; readers go through wait(), so none sees either too early.
 * A failed load stays a null pointer and a text until said() prints it.
 */
#include "pgn/opening_tags.h"

#include <algorithm>

#include "openings/opening_data.h"

namespace mdx {

void AddOpeningTags(std::vector<PgnTag>& tags, const GameRecord& game, const OpeningNames& names) {
  const Opening* opening = OpeningOfGame(names, game);
  if (opening == nullptr) return;
  const auto named = [&](std::string_view name) {
    return std::find_if(tags.begin(), tags.end(),
                        [&](const PgnTag& tag) { return tag.name == name; });
  };
  // An ECO tag the game brought from its own PGN file stays as it was.
  if (named("ECO") != tags.end()) {
    // The name the moves give goes in even beside an ECO code from elsewhere.
    if (named("Opening") == tags.end()) tags.push_back({"Opening", opening->name});
    return;
  }
  auto heading = named("Opening");
  if (heading == tags.end()) {
    tags.push_back({"ECO", opening->eco});
    tags.push_back({"Opening", opening->name});
  } else {
    // insert() puts ECO in front of the Opening tag and makes the iterator invalid, so this is its
    // last use.
    tags.insert(heading, {"ECO", opening->eco});
  }
}

const OpeningNames* OpeningNamesFor(std::string_view command, std::ostream& err) {
  try {
    return &StandardOpenings();
  } catch (const OpeningDataError& error) {
    err << "mardovex " << command << ": " << error.what() << "\n";
    return nullptr;
  }
}

OpeningsLoading::OpeningsLoading(std::string command) : command_(std::move(command)) {
  loader_ = std::thread([this] {
    const OpeningNames* names = nullptr;
    std::string error;
    try {
      names = &StandardOpenings();
    } catch (const OpeningDataError& e) {
      error = e.what();
    }
    {
      // The flag changes under the mutex, or a waiter could find it false, miss the notification
      // and then sleep for good.
      std::lock_guard<std::mutex> lock(mutex_);
      names_ = names;
      error_ = std::move(error);
      done_.store(true, std::memory_order_release);
    }
    loaded_.notify_all();
  });
}

// The thread writes to members, so it has to end before they go, even when nobody asked for a
// name.
OpeningsLoading::~OpeningsLoading() { loader_.join(); }

const OpeningNames* OpeningsLoading::wait() const {
  // The acquire pairs with the release in the loader, so names_ can be read here without the lock.
  if (done_.load(std::memory_order_acquire)) return names_;
  std::unique_lock<std::mutex> lock(mutex_);
  loaded_.wait(lock, [this] { return done_.load(); });
  return names_;
}

const OpeningNames* OpeningsLoading::said(std::ostream& err) {
  const OpeningNames* names = wait();
  if (names == nullptr && !told_) err << "mardovex " << command_ << ": " << error_ << "\n";
  told_ = true;
  return names;
}

const Opening* OpeningsLoading::ofPosition(const Position& position) const {
  const OpeningNames* names = wait();
  return names == nullptr ? nullptr : names->ofPosition(position);
}

}  // namespace mdx
