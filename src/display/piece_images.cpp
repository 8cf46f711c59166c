/*
 * Holds the chess piece pictures as drawing commands and finds the one for a square code. The
 * commands are those of BASIC's DRAW: L and R draw sideways, a leading B moves without drawing, U
 * goes up, and C selects a colour. Each string after an image's first opens with BU1 and carries
 * on from where the pen stopped, so changing one length shifts all the rows above it. Both lookups
 * share the numbering of the piece codes, White's six kinds and then Black's, and the order of the
 * tables must follow it.
 */
#include "display/piece_images.h"

#include <array>

namespace mdx {

namespace {

// CGA: White's pieces are white shapes outlined in black, Black's black shapes with a
// white inner rim. Colour 1 is white, 0 black.
const std::array<PieceImage, 12> kCgaImages = {{
    // "1" White pawn
    {25,
     2,
     {"C0 L2 C1 L16 C0 L3", "BU1 BR2 C0 R4 C1 R12 C0 R3", "BU1 BL4 C0 L3 C1 L6 C0 L4",
      "BU1 BR1 C0 R3 C1 R8 C0 R3", "BU1 BL2 C0 L3 C1 L6 C0 L3", "BU1 C0 R3 C1 R8 C0 R3",
      "BU1 BL2 C0 L2 C1 L8 C0 L3", "BU1 BR2 C0 R3 C1 R6 C0 R3", "BU1 BL3 C0 L8"}},
    // "2" White rook
    {5,
     2,
     {"C0 R2 C1 R19 C0 R2", "BU1 BL2 C0 L3 C1 L15 C0 L2", "BU1 BR3 C0 R2 C1 R11 C0 R2",
      "BU1 C0 L3 C1 L11 C0 L2", "BU1 BR1 C0 R2 C1 R11 C0 R2", "BU1 C0 L2 C1 L13 C0 L2",
      "BU1 C0 R2 C1 R15 C0 R2", "BU1 C0 L2 C1 L3 C0 L3 C1 L5 C0 L3 C1 L3 C0 L2",
      "BU1 C0 R3 C1 R3 C0 R3 C1 R5 C0 R3 C1 R3 C0 R2", "BU1 C0 L21"}},
    // "3" White knight
    {27,
     2,
     {"C0 L3 C1 L17 C0 L2", "BU1 BR1 C0 R3 C1 R15 C0 R2", "BU1 BL2 C0 L3 C1 L11 C0 L3",
      "BU1 BR2 C0 R3 C1 R8 C0 R2", "BU1 BL1 C0 L3 C1 L8 C0 L2", "BU1 C0 R2 C1 R8 C0 R2",
      "BU1 BR4 C0 L2 C1 L13 C0 L2", "BU1 BR1 C0 R2 C1 R3 C0 R2 C1 R9 C0 R2",
      "BU1 BL1 C0 L2 C1 L13 C0 L2", "BU1 C0 R4 C1 R2 C0 R10", "BU1 BL10 C0 L4"}},
    // "4" White bishop
    {5,
     2,
     {"C0 R2 C1 R17 C0 R2", "BU1 BL2 C0 L2 C1 L15 C0 L2", "BU1 BR2 C0 R3 C1 R11 C0 R3",
      "BU1 BL4 C0 L2 C1 L7 C0 L2", "BU1 BR1 C0 R2 C1 R7 C0 R2", "BU1 C0 L2 C1 L3 C0 L2 C1 L3 C0 L2",
      "BU1 C0 R2 C1 R3 C0 R4 C1 R2 C0 R2", "BU1 BL1 C0 L2 C1 L1 C0 L4 C1 L4 C0 L2",
      "BU1 BR1 C0 R3 C1 R5 C0 R3", "BU1 BL2 C0 L2 C1 L2 C0 L2", "BU1 BR1 C0 R4"}},
    // "5" White queen
    {27,
     2,
     {"C0 L3 C1 L18 C0 L2", "BU1 C0 R2 C1 R20 C0 R2", "BU1 BL1 C0 L2 C1 L20 C0 L2",
      "BU1 BR1 C0 R2 C1 R20 C0 R2", "BU1 BL1 C0 L2 C1 L4 C0 L2 C1 L8 C0 L2 C1 L4 C0 L2",
      "BU1 BR1 C0 R2 C1 R4 C0 R2 C1 R8 C0 R2 C1 R4 C0 R2",
      "BU1 BL1 C0 L2 C1 L3 C0 L4 C1 L6 C0 L4 C1 L3 C0 L2",
      "BU1 BR1 C0 R2 C1 R2 C0 R6 C1 R4 C0 R6 C1 R2 C0 R2",
      "BU1 BL1 C0 L3 BL4 L4 C1 L2 C0 L2 BL4 L5 ", "BU1 BR10 C0 R6"}},
    // "6" White king
    {5,
     2,
     {"C0 R3 C1 R18 C0 R2", "BU1 C0 L2 C1 L20 C0 L2", "BU1 C0 R2 C1 R22 C0 R2",
      "BU1 BL1 C0 L2 C1 L22 C0 L2", "BU1 BR1 C0 R2 C1 R4 C0 R2 C1 R4 C0 R2 C1 R4 C0 R2 C1 R4 C0 R2",
      "BU1 BL1 C0 L2 C1 L4 C0 L2 C1 L4 C0 L2 C1 L4 C0 L2 C1 L4 C0 L2", "BU1 BR2 C0 R2 C1 R20 C0 R2",
      "BU1 BL3 C0 L2 C1 L4 C0 L3 C1 L2 C0 L3 C1 L4 C0 L2", "BU1 BR1 C0 R9 C1 R2 C0 R8",
      "BU1 BL3 C0 L4 C1 L6 C0 L4", "BU1 BR5 C0 R2 C1 R2 C0 R2", "BU1 BL2 C0 L2"}},
    // "7" Black pawn
    {28,
     2,
     {"C0 L2 C1 L18 C0 L2", "BU1 BR2 C0 R3 C1 R3 C0 R8 C1 R3 C0 R2",
      "BU1 BL4 C0 L2 C1 L2 C0 L4 C1 L2 C0 L2", "BU1 C0 R2 C1 R2 C0 R6 C1 R2 C0 R2",
      "BU1 BL2 C0 L2 C1 L2 C0 L4 C1 L2 C0 L2", "BU1 C0 R2 C1 R2 C0 R6 C1 R2 C0 R2",
      "BU1 BL1 C0 L2 C1 L2 C0 L6 C1 L2 C0 L2", "BU1 BR2 C0 R3 C1 R6 C0 R3", "BU1 BL3 C0 L8"}},
    // "8" Black rook
    {5,
     2,
     {"C0 R2 C1 R19 C0 R2", "BU1 BL2 C0 L3 C1 L2 C0 L11 C1 L2 C0 L2",
      "BU1 BR3 C0 R2 C1 R2 C0 R7 C1 R2 C0 R2", "BU1 C0 L3 C1 L2 C0 L7 C1 L2 C0 L2",
      "BU1 BR1 C0 R2 C1 R2 C0 R7 C1 R2 C0 R2", "BU1 C0 L2 C1 L2 C0 L9 C1 L2 C0 L2",
      "BU1 C0 R2 C1 R6 C0 R3 C1 R6 C0 R2", "BU1 C0 L2 C1 L3 C0 L3 C1 L5 C0 L3 C1 L3 C0 L2",
      "BU1 C0 R3 C1 R3 C0 R3 C1 R5 C0 R3 C1 R3 C0 R2", "BU1 C0 L21"}},
    // "9" Black knight
    {28,
     2,
     {"C0 L3 C1 L19 C0 L2", "BU1 BR1 C0 R3 C1 R3 C0 R11 C1 R3 C0 R2",
      "BU1 BL2 C0 L3 C1 L3 C0 L7 C1 L3 C0 L3", "BU1 BR2 C0 R3 C1 R2 C0 R6 C1 R2 C0 R2",
      "BU1 BL1 C0 L3 C1 L2 C0 L6 C1 L2 C0 L2", "BU1 C0 R2 C1 R2 C0 R6 C1 R2 C0 R2",
      "BU1 BR2 C0 L2 C1 L5 C0 L6 C1 L2 C0 L2", "BU1 BR1 C0 R2 C1 R2 C0 R2 C1 R2 C0 R5 C1 R3 C0 R2",
      "BU1 BL1 C0 L2 C1 L13 C0 L2", "BU1 C0 R4 C1 R2 C0 R10", "BU1 BL10 C0 L4"}},
    // ":" Black bishop
    {5,
     2,
     {"C0 R2 C1 R17 C0 R2", "BU1 BL2 C0 L2 C1 L3 C0 L9 C1 L3 C0 L2",
      "BU1 BR2 C0 R3 C1 R2 C0 R7 C1 R2 C0 R3", "BU1 BL4 C0 L2 C1 L2 C0 L3 C1 L2 C0 L2",
      "BU1 BR1 C0 R2 C1 R7 C0 R2", "BU1 C0 L2 C1 L3 C0 L2 C1 L3 C0 L2",
      "BU1 C0 R2 C1 R3 C0 R4 C1 R2 C0 R2", "BU1 BL1 C0 L2 C1 L1 C0 L4 C1 L4 C0 L2",
      "BU1 BR1 C0 R3 C1 R5 C0 R3", "BU1 BL2 C0 L2 C1 L2 C0 L2", "BU1 BR1 C0 R4"}},
    // ";" Black queen
    {27,
     2,
     {"C0 L3 C1 L18 C0 L2", "BU1 C0 R2 C1 R2 C0 R16 C1 R2 C0 R2",
      "BU1 BL1 C0 L2 C1 L2 C0 L16 C1 L2 C0 L2",
      "BU1 BR1 C0 R2 C1 R2 C0 R2 C1 R3 C0 R6 C1 R3 C0 R2 C1 R2 C0 R2",
      "BU1 BL1 C0 L2 C1 L2 C0 L2 C1 L3 C0 L6 C1 L3 C0 L2 C1 L2 C0 L2",
      "BU1 BR1 C0 R2 C1 R4 C0 R2 C1 R3 C0 R2 C1 R3 C0 R2 C1 R4 C0 R2",
      "BU1 BL1 C0 L2 C1 L3 C0 L4 C1 L6 C0 L4 C1 L3 C0 L2",
      "BU1 BR1 C0 R2 C1 R2 C0 R6 C1 R4 C0 R6 C1 R2 C0 R2",
      "BU1 BL1 C0 L3 BL4 L4 C1 L2 C0 L2 BL4 L5 ", "BU1 BR10 C0 R6"}},
    // "<" Black king
    {5,
     2,
     {"C0 R3 C1 R18 C0 R2", "BU1 C0 L2 C1 L2 C0 L16 C1 L2 C0 L2",
      "BU1 C0 R2 C1 R2 C0 R18 C1 R2 C0 R2", "BU1 BL1 C0 L2 C1 L2 C0 L18 C1 L2 C0 L2",
      "BU1 BR1 C0 R2 C1 R2 C0 R2 C1 R2 C0 R4 C1 R2 C0 R4 C1 R2 C0 R2 C1 R2 C0 R2",
      "BU1 BL1 C0 L2 C1 L2 C0 L2 C1 L2 C0 L4 C1 L2 C0 L4 C1 L2 C0 L2 C1 L2 C0 L2",
      "BU1 BR2 C0 R2 C1 R2 C0 R3 C1 R10 C0 R3 C1 R2 C0 R2",
      "BU1 BL3 C0 L2 C1 L4 C0 L3 C1 L2 C0 L3 C1 L4 C0 L2", "BU1 BR1 C0 R9 C1 R2 C0 R8",
      "BU1 BL3 C0 L4 C1 L6 C0 L4", "BU1 BR5 C0 R2 C1 R2 C0 R2", "BU1 BL2 C0 L2"}},
}};

// EGA: one image a kind for both colours; the first string follows the piece colour.
const std::array<PieceImage, 6> kEgaImages = {{
    // "1", "7" pawn
    {25,
     4,
     {" L16", "BU1 R16", "BU1 BL1 L14", "BU1 BR2 R10", "BU1 BL2 L6", "BU1 BR1 R4", "BU1 L4",
      "BU1 R4", "BU1 BR1 L6", "BU1 BL1 R8", "BU1 L8", "BU1 BR1 R6", "BU1 BL1 L4"}},
    // "2", "8" rook
    {7,
     4,
     {"R18", "BU1 L18", "BU1 BR1 R16", "BU1 BL1 L14", "BU1 BR2 R10", "BU1 L10", "BU1 R10",
      "BU1 L10", "BU1 R10", "BU1 BR1 L12", "BU1 BL1 R14", "BU1 BR1 L16", "BU1 R16",
      "BU1 L3 BL2 L2 BL2 L2 BL2 L3", "BU1 R3 BR2 R2 BR2 R2 BR2 R3"}},
    // "3", "9" knight
    {9,
     4,
     {"R16", "BU1 L16", "BU1 R16", "BU1 BL1 L14", "BU1 BR2 R10", "BU1 BL1 L9", "BU1 R9", "BU1 L10",
      "BU1 R10", "BU1 L11", "BU1 R16", "BU1 BL1 L15", "BU1 R5 BR2 R10", "BU1 L17", "BU1 R16",
      "BU1 BL12 L4", "BU1 BR1 R2"}},
    // "4", ":" bishop
    {7,
     4,
     {"R16", "BU1 L16", "BU1 R16", "BU1 BL1 L14", "BU1 BR2 R10", "BU1 BL2 L6", "BU1 R6", "BU1 L6",
      "BU1 BL1 R8", "BU1 L8", "BU1 BR1 R6", "BU1 L6", "BU1 BL1 R8", "BU1 L3 BL2 L3",
      "BU1 R4 BR2 R2", "BU1 BL3 L4", "BU1 BR1 R4", "BU1 L3"}},
    // "5", ";" queen
    {7,
     4,
     {"R20", "BU1 L20", "BU1 R20", "BU1 BL2 L16", "BU1 BR2 R12", "BU1 BL2 L8", "BU1 R8", "BU1 L8",
      "BU1 R8", "BU1 L8", "BU1 R8", "BU1 BR1 L10", "BU1 BL1 R12", "BU1 L12", "BU1 R2 BR2 R4 BR2 R2",
      "BU1 L2 BL2 L4 BL2 L2", "BU1 BL1 R2 BR3 R4 BR3 R2", "BU1 BL4 L2 BL2 L2"}},
    // "6", "<" king
    {7,
     4,
     {"R20",
      "BU1 L20",
      "BU1 R20",
      "BU1 BL2 L16",
      "BU1 BR2 R12",
      "BU1 BL1 L10",
      "BU1 BR1 R8",
      "BU1 L8",
      "BU1 R8",
      "BU1 L8",
      "BU1 R8",
      "BU1 BR1 L10",
      "BU1 BL1 R12",
      "BU1 L3 BL2 L2 BL2 L3",
      "BU1 R3 BR2 R2 BR2 R3",
      "BU1 L12",
      "BU1 R2 BR2 R4 BR2 R2",
      "BU1 BL5 L2",
      "BU1 BL2 R6",
      "BU1 L6",
      "BU1 BR2 R2"}},
}};

}  // namespace

// Finds the image by position: code value 1, the White pawn, is entry 0, and value 12, the Black
// king, is entry 11. These strings name their own colours, so the caller adds no prefix. The White
// pawn shows how rows link up: from 25 pixels right of the square's edge, its first string draws
// left 2 + 16 + 3 to 4; the second steps up one, moves right to 6 and draws 4 + 12 + 3 back to 25.
// An edit to a row should keep its end point or adjust the next row's opening move.
const PieceImage* CgaPieceImage(SquareCode code) {
  const int value = CodeValue(code);
  // Guards the table index. DrawGraphicsSquare takes nullptr to mean that the square has no piece
  // and leaves just its background.
  if (value < 1 || value > 12) return nullptr;
  // The pointer refers to a table that lasts as long as the program, so callers neither free nor
  // copy it. Because the entries hold vectors, the table is filled at program start-up;
  // initialisers of globals in other source files should not call this function.
  return &kCgaImages[static_cast<size_t>(value - 1)];
}

// Here a piece is a silhouette in one colour, which is why both sides can share it. The strings
// contain no C command: the colour that DrawGraphicsSquare puts before the first string, "C3 " for
// White or "C4 " for Black, holds for the whole image. A C command inside a string would change
// the colour of the rows after it for both sides. The rows mostly run back and forth: the rook
// draws right 18 from 7 to 25, steps up one and draws left 18 to 7 again.
const PieceImage* EgaPieceImage(SquareCode code) {
  const int value = CodeValue(code);
  // The limit is 12, not 6, because Black's codes are folded onto the six images only after this
  // check.
  if (value < 1 || value > 12) return nullptr;
  // The remainder drops the side and keeps the kind: the White knight, 3, gives 2 % 6 = 2 and the
  // Black knight, 9, gives 8 % 6 = 2. This works only while both sides list their kinds in the
  // same order. The tallest image, the king, has 21 rows starting 4 pixels up, so it ends 24 above
  // the bottom line of a square 28 pixels high.
  return &kEgaImages[static_cast<size_t>((value - 1) % 6)];
}

}  // namespace mdx
