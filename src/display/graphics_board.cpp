#include "display/graphics_board.h"

#include "ui/pc/error.h"

namespace mdx {

// No graphics screen can be shown yet: drawing on one is an illegal function call, which
// sends the program back to "Monochrome".
void DrawGraphicsBoard(Pc& /*pc*/, const Settings& /*settings*/) {
  RaiseError(kErrorIllegalFunctionCall);
}

void DrawGraphicsSquare(Pc& /*pc*/, const Settings& /*settings*/, int /*rank*/, int /*file*/,
                        SquareCode /*code*/, int /*boardTurned*/) {
  RaiseError(kErrorIllegalFunctionCall);
}

}  // namespace mdx
