/*
 * Turns a Position into FEN text and back. Writing goes from rank 8 down, then adds the state
 * fields. Reading splits the text at blanks and fills a fresh Position field by field, returning
 * at the first error. The order matters: castling rights are checked against the board, and the en
 * passant square against the board and the side to move, so those two are read first.
 */
#include "rules/fen.h"

#include <array>
#include <charconv>
#include <vector>

namespace mdx {

namespace {

// FEN letters by square-code value 1..12: White pawn, rook, knight, bishop, queen, king,
// then the Black ones.
constexpr std::string_view kFenLetters = "PRNBQKprnbqk";

struct CastlingLetter {
  char letter;
  unsigned right;
};
// The order here is the order in which FenOf writes the letters.
constexpr std::array<CastlingLetter, 4> kCastlingLetters{
    {{'K', kWhiteKingSide}, {'Q', kWhiteQueenSide}, {'k', kBlackKingSide}, {'q', kBlackQueenSide}}};

// The views point into text, so they last only as long as its characters. Blanks at the end add no
// empty field.
std::vector<std::string_view> Fields(std::string_view text) {
  std::vector<std::string_view> fields;
  size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    const size_t start = i;
    while (i < text.size() && text[i] != ' ' && text[i] != '\t') ++i;
    if (i > start) fields.push_back(text.substr(start, i - start));
  }
  return fields;
}

// file is the next file to fill, and 9 means the rank is full: 4P3 takes it through 1, 5, 6, 9.
// Squares skipped by a digit are not written, so board must come in empty; on failure it may be
// partly filled.
bool ReadPlacement(std::string_view field, Board& board) {
  int rank = 8, file = 1;
  for (char c : field) {
    if (c == '/') {
      if (file != 9 || rank == 1) return false;
      --rank;
      file = 1;
    } else if (c >= '1' && c <= '8') {
      file += c - '0';
      if (file > 9) return false;
    } else if (const size_t at = kFenLetters.find(c); at != std::string_view::npos) {
      if (file > 8) return false;
      board[SquareIndex(rank, file++)] = CodeOf(static_cast<int>(at) + 1);
    } else {
      return false;
    }
  }
  return rank == 1 && file == 9;
}

// Six characters at most keep the value well inside an int. from_chars accepts a minus sign and
// stops at the first stray character, hence the tests of sign and end.
bool ReadCounter(std::string_view field, int& value) {
  if (field.empty() || field.size() > 6) return false;
  const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
  return error == std::errc() && end == field.data() + field.size() && value >= 0;
}

}  // namespace

std::string FenPlacement(const Board& board) {
  std::string out;
  for (int rank = 8; rank >= 1; --rank) {
    int empty = 0;
    for (int file = 1; file <= 8; ++file) {
      const int value = CodeValue(board.at(rank, file));
      // A code that is no piece counts as empty, which also keeps the letter index within 0..11.
      if (value < 1 || value > 12) {
        ++empty;
        continue;
      }
      // The run of empty squares goes out before the piece that ends it: a lone pawn on the e-file
      // gives 4P, and the 3 follows after the loop.
      if (empty > 0) out += static_cast<char>('0' + empty);
      empty = 0;
      out += kFenLetters[static_cast<size_t>(value - 1)];
    }
    if (empty > 0) out += static_cast<char>('0' + empty);
    if (rank > 1) out += '/';
  }
  return out;
}

std::string FenOf(const Position& position) {
  std::string out = FenPlacement(position.board);
  out += position.sideToMove == 0 ? " w " : " b ";
  bool any = false;
  for (const CastlingLetter& c : kCastlingLetters)
    if (position.castling & c.right) {
      out += c.letter;
      any = true;
    }
  if (!any) out += '-';
  out += ' ';
  if (position.enPassant >= 1 && position.enPassant <= 64) {
    out += static_cast<char>('a' + FileOf(position.enPassant) - 1);
    out += static_cast<char>('0' + RankOf(position.enPassant));
  } else {
    out += '-';
  }
  out +=
      ' ' + std::to_string(position.halfmoveClock) + ' ' + std::to_string(position.fullmoveNumber);
  return out;
}

FenRead ParseFen(std::string_view text) {
  const std::vector<std::string_view> fields = Fields(text);
  if (fields.size() < 2 || fields.size() > 6)
    return {std::nullopt, "a FEN has a piece placement, a side to move and up to four more fields"};
  Position position;
  if (!ReadPlacement(fields[0], position.board))
    return {std::nullopt, "the piece placement is not eight ranks of eight squares"};
  if (fields[1] != "w" && fields[1] != "b")
    return {std::nullopt, "the side to move is neither \"w\" nor \"b\""};
  position.sideToMove = fields[1] == "w" ? 0 : 1;
  if (fields.size() > 2 && fields[2] != "-") {
    // Letters may come in any order or twice, as each only sets its bit.
    for (char c : fields[2]) {
      bool known = false;
      for (const CastlingLetter& letter : kCastlingLetters)
        if (c == letter.letter) {
          position.castling |= letter.right;
          known = true;
        }
      if (!known) return {std::nullopt, "the castling rights are not written with K, Q, k and q"};
    }
    // KQkq without a white rook on h1 becomes 15 & 14 = 14.
    position.castling &= CastlingByPlacement(position.board);
  }
  if (fields.size() > 3 && fields[3] != "-") {
    const std::string_view square = fields[3];
    if (square.size() != 2 || square[0] < 'a' || square[0] > 'h' || square[1] < '1' ||
        square[1] > '8')
      return {std::nullopt, "the en passant square is not a square"};
    const int index = SquareIndex(square[1] - '0', square[0] - 'a' + 1);
    if (PlausibleEnPassant(position.board, index, position.sideToMove)) position.enPassant = index;
  }
  if (fields.size() > 4 && !ReadCounter(fields[4], position.halfmoveClock))
    return {std::nullopt, "the half-move clock is not a number"};
  if (fields.size() > 5) {
    if (!ReadCounter(fields[5], position.fullmoveNumber))
      return {std::nullopt, "the move number is not a number"};
    // A move number of 0 is accepted and raised to 1.
    if (position.fullmoveNumber < 1) position.fullmoveNumber = 1;
  }
  return {position, ""};
}

}  // namespace mdx
