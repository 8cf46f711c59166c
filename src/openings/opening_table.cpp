/*
 * Turns the text of opening files into a map from position key to name. OpeningTable::add splits
 * the rows, PlayLine replays each row's moves as a temporary game, and the final position's key
 * points to an entry in openings_. add and merge settle duplicates alike: a strictly shorter line
 * replaces the entry in place, so its index stays good, and a tie leaves the earlier one.
 */
#include "openings/opening_table.h"

#include "game/stored_game.h"

namespace mdx {

namespace {

constexpr std::string_view kHeading = "eco\tname\tpgn";

// The words of a line of moves without the move numbers ("1.", "12...") and the marks
// after a move ("+", "#", "!", "?").
std::vector<std::string> MoveWords(std::string_view moves) {
  std::vector<std::string> words;
  size_t i = 0;
  while (i < moves.size()) {
    while (i < moves.size() && (moves[i] == ' ' || moves[i] == '\t')) ++i;
    size_t end = i;
    while (end < moves.size() && moves[end] != ' ' && moves[end] != '\t') ++end;
    std::string_view word = moves.substr(i, end - i);
    i = end;
    size_t digits = 0;
    while (digits < word.size() && word[digits] >= '0' && word[digits] <= '9') ++digits;
    // Digits are removed only when a dot follows, so "1.e4" becomes "e4" and "12..." vanishes,
    // while a word such as "0-0" stays whole.
    if (digits > 0 && digits < word.size() && word[digits] == '.') {
      word.remove_prefix(digits);
      while (!word.empty() && word.front() == '.') word.remove_prefix(1);
    }
    while (!word.empty() && std::string_view("+#!?").find(word.back()) != std::string_view::npos)
      word.remove_suffix(1);
    if (!word.empty()) words.emplace_back(word);
  }
  return words;
}

}  // namespace

LinePosition PlayLine(std::string_view moves) {
  LinePosition line;
  const std::vector<std::string> words = MoveWords(moves);
  if (words.empty()) {
    line.error = "no moves";
    return line;
  }
  // Moves are stored from index 1 and moveCount is one more than their number, so the count of
  // words must stay below the capacity.
  if (words.size() >= static_cast<size_t>(kMoveCapacity)) {
    line.error = "more moves than a game holds";
    return line;
  }
  GameRecord game;
  for (size_t i = 0; i < words.size(); ++i) game.moves[i + 1] = words[i];
  game.moveCount = static_cast<int>(words.size()) + 1;
  StoredGameReplay replay(game);
  for (const std::string& word : words) {
    // The ply is taken before next() so that it numbers the move being tried: ply 3 is reported as
    // "2. " and ply 4 as "2... ".
    const int ply = replay.ply();
    const StoredGameReplay::Result step = replay.next(false);
    // A move the replay accepts but does not mark as standard chess is refused as well.
    if (step.step != StoredGameReplay::Step::kMoved || !step.standardChess) {
      line.error = "move " + std::to_string((ply + 1) / 2) + (ply % 2 == 1 ? ". " : "... ") + word +
                   " cannot be played";
      return line;
    }
  }
  line.position = replay.position();
  line.plies = static_cast<int>(words.size());
  return line;
}

void OpeningTable::add(std::string_view text, const std::string& source) {
  int number = 0;
  size_t at = 0;
  while (at < text.size()) {
    size_t end = text.find('\n', at);
    if (end == std::string_view::npos) end = text.size();
    std::string_view row = text.substr(at, end - at);
    at = end + 1;
    ++number;
    if (!row.empty() && row.back() == '\r') row.remove_suffix(1);
    // fail always throws, so the code after a failed check can rely on that check. Rows added
    // before the bad one stay in the table.
    const auto fail = [&](const std::string& why) {
      throw OpeningDataError(source + ": line " + std::to_string(number) + ": " + why);
    };
    if (number == 1) {
      if (row != kHeading) fail("the first line is not \"eco<TAB>name<TAB>pgn\"");
      continue;
    }
    if (row.empty()) continue;
    const size_t tab1 = row.find('\t');
    // Without a first tab the second search is skipped, since npos + 1 would wrap to 0 and start
    // again at the front of the row.
    const size_t tab2 = tab1 == std::string_view::npos ? tab1 : row.find('\t', tab1 + 1);
    if (tab2 == std::string_view::npos || row.find('\t', tab2 + 1) != std::string_view::npos)
      fail("expected three fields separated by tabs");
    Opening opening{std::string(row.substr(0, tab1)),
                    std::string(row.substr(tab1 + 1, tab2 - tab1 - 1)), 0};
    if (opening.eco.empty() || opening.name.empty()) fail("an empty ECO code or name");
    const LinePosition line = PlayLine(row.substr(tab2 + 1));
    if (!line.error.empty()) fail(line.error);
    opening.plies = line.plies;
    // The index offered is the one the next push_back will fill, so a fresh key must be followed
    // by that push.
    const auto [found, fresh] = byPosition_.try_emplace(KeyOf(line.position), openings_.size());
    if (fresh) {
      openings_.push_back(std::move(opening));
    } else if (line.plies < openings_[found->second].plies) {
      openings_[found->second] = std::move(opening);
    }
  }
  // An empty text leaves number at 0 and a heading alone leaves it at 1.
  if (number <= 1) throw OpeningDataError(source + ": no openings");
}

void OpeningTable::merge(OpeningTable&& later) {
  // The map's iteration order may vary the indices but not the names, because each key occurs once
  // in later.
  for (auto& [key, index] : later.byPosition_) {
    Opening& opening = later.openings_[index];
    const auto [found, fresh] = byPosition_.try_emplace(key, openings_.size());
    if (fresh) {
      openings_.push_back(std::move(opening));
    } else if (opening.plies < openings_[found->second].plies) {
      openings_[found->second] = std::move(opening);
    }
  }
}

const Opening* OpeningTable::ofPosition(const Position& position) const {
  const auto found = byPosition_.find(KeyOf(position));
  // The pointer leads into openings_, so a later add or merge may invalidate it.
  return found == byPosition_.end() ? nullptr : &openings_[found->second];
}

}  // namespace mdx
