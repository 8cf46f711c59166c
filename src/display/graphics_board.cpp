#include "display/graphics_board.h"

#include <string>

#include "display/board_drawing.h"
#include "display/display_mode.h"
#include "display/piece_images.h"

namespace mdx {

namespace {

// The board of one graphics mode.
struct BoardGeometry {
  int areaTop, areaBottom;  // y of the board area (x is 5 to 261 in both modes)
  int squareHeight;
};

constexpr int kAreaLeft = 5, kAreaRight = 261, kSquareWidth = 32;
constexpr BoardGeometry kCgaBoard{3, 131, 16};
constexpr BoardGeometry kEgaBoard{5, 229, 28};

bool IsCga(const Settings& settings) { return settings.displayMode == DisplayMode::Cga; }
const BoardGeometry& GeometryOf(const Settings& settings) {
  return IsCga(settings) ? kCgaBoard : kEgaBoard;
}

// A square is light when exactly one of its rank and file is odd (a1 is dark); the
// colour follows the real square, which turning the board does not change.
bool IsLight(int rank, int file) { return (rank + file) % 2 == 1; }

// The CGA fills: the dither of light squares (a checkerboard of single pixels) and the
// black of dark ones.
const PaintFill kDither{0, {0x55, 0xAA}};
const PaintFill kBlack{0, {0x00}};
const PaintFill& CgaFill(int rank, int file) { return IsLight(rank, file) ? kDither : kBlack; }

void RunImage(Graphics& g, const PieceImage& image, SquareOrigin at, int startColour,
              const std::string& prefix) {
  g.pset(at.x + image.dx, at.y - image.dy, startColour);
  for (size_t i = 0; i < image.strings.size(); ++i) {
    if (i == 0) {
      g.draw(prefix + std::string(image.strings[0]));
    } else {
      g.draw(image.strings[i]);
    }
  }
}

}  // namespace

SquareOrigin GraphicsSquareOrigin(const Settings& settings, int rank, int file, int boardTurned) {
  const int displayRank = boardTurned == 0 ? rank : 9 - rank;
  const int displayFile = boardTurned == 0 ? file : 9 - file;
  const BoardGeometry& board = GeometryOf(settings);
  return {kAreaLeft + kSquareWidth * (displayFile - 1),
          board.areaBottom - board.squareHeight * (displayRank - 1)};
}

void DrawGraphicsBoard(Pc& pc, const Settings& settings) {
  Graphics& g = pc.graphics();
  const BoardGeometry& board = GeometryOf(settings);
  g.setViewport(kAreaLeft, board.areaTop, kAreaRight, board.areaBottom, 0, 1);
  // Display rank 1 (the bottom) first, each rank from the left; a square's colour follows
  // its real rank and file, whose parity turning the board keeps.
  for (int rank = 1; rank <= 8; ++rank) {
    for (int file = 1; file <= 8; ++file) {
      const SquareOrigin at = GraphicsSquareOrigin(settings, rank, file, 0);
      if (IsCga(settings)) {
        g.box(at.x, at.y, at.x + kSquareWidth, at.y - board.squareHeight, 1);
        g.paint(at.x + 16, at.y - 8, CgaFill(rank, file), 1);
      } else {
        g.fillBox(at.x, at.y, at.x + kSquareWidth, at.y - board.squareHeight,
                  IsLight(rank, file) ? 1 : 2);
      }
    }
  }
}

void DrawGraphicsSquare(Pc& pc, const Settings& settings, int rank, int file, SquareCode code,
                        int boardTurned) {
  Graphics& g = pc.graphics();
  const SquareOrigin at = GraphicsSquareOrigin(settings, rank, file, boardTurned);
  if (IsCga(settings)) {
    g.fillBox(at.x, at.y - 16, at.x + 32, at.y, 0);
    g.box(at.x, at.y - 16, at.x + 32, at.y, 1);
    g.paint(at.x + 16, at.y - 8, CgaFill(rank, file), 1);
    if (const PieceImage* image = CgaPieceImage(code)) RunImage(g, *image, at, 0, "");
    return;
  }
  g.fillBox(at.x, at.y - 27, at.x + 31, at.y, IsLight(rank, file) ? 1 : 2);
  if (const PieceImage* image = EgaPieceImage(code)) {
    const int colour = IsBlackPieceCode(code) ? 4 : 3;
    RunImage(g, *image, at, colour, "C" + std::to_string(colour) + " ");
  }
  pc.screen().foreground(6);
}

}  // namespace mdx
