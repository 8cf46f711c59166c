#pragma once
// Mouse move input: a pointer position turned into a square name, the "Move" area or a
// legend letter; the one-line move-text entry that takes typing and clicks; and the
// graphics pointer shapes with the choice of shape by where the pointer is.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "game/session.h"
#include "ui/input.h"
#include "ui/pc/pc.h"
#include "ui/ui_context.h"

namespace mdx {

// What a click needs to know to name a square.
struct PointerContext {
  Ui ui;                // without a mouse (mouseFlag 0) nothing here touches the driver
  int boardTurned = 0;  // 1: Black at the bottom
};

// The square name ("a1".."h8") under the pointer, "Move" right of the board, or below the
// board the legend letter code of LetterUnderMouse.
std::string SquareUnderMouse(const PointerContext& where);

// A capital letter A..Z under the pointer comes back as the control character 1..26, so a
// caller can tell a clicked legend letter from a typed one; anything else gives "".
std::string LetterUnderMouse(Pc& pc);

// True for a two-character square name such as "e4".
bool IsSquareName(std::string_view text);

// One-line move entry at the cursor, starting from `text`, ended by Enter. A click on a
// square appends its name and ends the entry; a click elsewhere just ends it. colour is 0
// for White, 1 for Black (the piece pointer shown over the board). With a mouse the
// pointer is shown while the entry waits, and the driver's show/hide count is left as it
// was found. Returns the text.
std::string ReadMoveText(const PointerContext& where, int colour, std::string text);

// The six pointer shapes: 16 screen-mask words then 16 cursor-mask words, bit 15 leftmost.
enum class PointerShape { Hand, Arrow, Eraser, Enter, WhitePiece, BlackPiece };
using PointerImage = CursorShape;
const PointerImage& PointerImageOf(PointerShape shape);

// Shape choices by the text cell under the pointer.
// Game editor command input: message area arrow, score panel Enter symbol, board hand.
PointerShape EditorPointerShape(TextCell cell);
// Move-text entry: the piece of the colour over the board, the Enter symbol elsewhere.
PointerShape MoveTextPointerShape(TextCell cell, int colour);

// Hands a shape to the mouse driver (nothing when the mouse flag is 0). The text backends
// show the terminal's own pointer in its place.
void SetPointerShape(const Ui& ui, PointerShape shape);

// Shows the pointer (with a mouse) for as long as it lives, however often it had been
// hidden, and then gives the driver's show/hide count back as it found it.
class ShownPointer {
 public:
  explicit ShownPointer(const Ui& ui);
  ~ShownPointer();
  ShownPointer(const ShownPointer&) = delete;
  ShownPointer& operator=(const ShownPointer&) = delete;

 private:
  Pc& pc_;
  int shows_ = 0;  // the shows it took to make the pointer visible
};

// Waits for a key with a non-zero scan code or a button press and returns it. With a mouse
// the pointer shape follows the cell under it while waiting (shapeAt picks it).
KeyMouse WaitKeyOrClick(const Ui& ui, const std::function<PointerShape(TextCell)>& shapeAt);

}  // namespace mdx
