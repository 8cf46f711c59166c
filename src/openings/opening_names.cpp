/*
 * Reduces a position to a compact key, finds the deepest named position of a stored game by
 * replaying it, and fits the name found into a heading. KeyOf decides which positions count as the
 * same, so the code that fills a table and the code that looks names up must both go through it.
 */
#include "openings/opening_names.h"

#include "game/stored_game.h"
#include "ui/pc/cp437.h"

namespace mdx {

namespace {

constexpr std::string_view kNotDefined = "Not defined";

// Whether a pawn of the side to move can take en passant on the position's square.
bool EnPassantPossible(const Position& position) {
  const int square = position.enPassant;
  if (!Board::IsIndex(square)) return false;
  const int side = position.sideToMove;
  // The capturing pawn stands beside the pawn that made the double step.
  const int beside = side == 0 ? square - 8 : square + 8;
  if (!Board::IsIndex(beside)) return false;
  const SquareCode pawn = PieceCode(side, kPawn);
  for (const int step : {-1, 1}) {
    const int file = FileOf(beside) + step;
    if (file < 1 || file > 8) continue;
    const int from = beside + step;
    if (position.board[from] == pawn && IsLegal(position, {from, square, 0})) return true;
  }
  return false;
}

}  // namespace

PositionKey KeyOf(const Position& position) {
  PositionKey key;
  for (int square = 1; square <= 64; ++square) {
    const auto value = static_cast<std::uint64_t>(CodeValue(position.board[square]) & 0xF);
    // Sixteen squares share a word: square 18 goes to word 1, bits 4 to 7.
    key.placement[static_cast<size_t>((square - 1) / 16)] |= value << (4 * ((square - 1) % 16));
  }
  const int enPassant = EnPassantPossible(position) ? position.enPassant : 0;
  // Bit 0 holds the side, bits 1 to 4 the castling rights, and the square starts at bit 5: side 1,
  // rights 15 and square 21 give 1 + 30 + 672 = 703.
  key.state = static_cast<std::uint32_t>(position.sideToMove & 1) |
              static_cast<std::uint32_t>(position.castling & 0xF) << 1 |
              static_cast<std::uint32_t>(enPassant) << 5;
  return key;
}

size_t PositionKeyHash::operator()(const PositionKey& key) const noexcept {
  // A multiply-and-rotate mix of the five words (splitmix64's constants).
  std::uint64_t hash = key.state * 0x9E3779B97F4A7C15ULL;
  for (const std::uint64_t word : key.placement) {
    hash ^= word + 0x9E3779B97F4A7C15ULL + (hash << 6) + (hash >> 2);
    hash *= 0xBF58476D1CE4E5B9ULL;
    hash ^= hash >> 31;
  }
  return static_cast<size_t>(hash);
}

const Opening* OpeningOfGame(const OpeningNames& names, const GameRecord& game, int plies) {
  StoredGameReplay replay(game);
  // Going forward, the last name met is the deepest one.
  const Opening* deepest = names.ofPosition(replay.position());
  while (replay.ply() <= plies) {
    if (replay.next(false).step != StoredGameReplay::Step::kMoved) break;
    if (const Opening* named = names.ofPosition(replay.position())) deepest = named;
  }
  return deepest;
}

bool OpeningHeadingUnset(std::string_view heading) {
  const size_t start = heading.find_first_not_of(' ');
  if (start == std::string_view::npos) return true;
  return heading.substr(start, heading.find_last_not_of(' ') - start + 1) == kNotDefined;
}

const Opening* OpeningForHeading(const OpeningNames& names, const GameRecord& game) {
  return OpeningHeadingUnset(game.headings[5]) ? OpeningOfGame(names, game) : nullptr;
}

std::string HeadingTextOf(const Opening& opening) {
  std::string text = Utf8ToCp437(opening.name);
  // Each turn shortens the text, so the loop ends. "Sicilian Defense: Najdorf Variation, English
  // Attack" has 51 characters; cutting at the comma leaves 35, which fits.
  while (text.size() > kOpeningHeadingWidth) {
    const size_t part = text.find_last_of(",:");
    text.resize(part == std::string::npos ? kOpeningHeadingWidth : part);
    while (!text.empty() && text.back() == ' ') text.pop_back();
  }
  return text;
}

}  // namespace mdx
