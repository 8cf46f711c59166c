// The "CGA" and "EGA" screens of a headless run, read from the frame --png writes: the start
// position against reference frames, text in pixels, the pointer shapes and clicks.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "display/mouse_input.h"
#include "program/game_fixture.h"
#include "support/png_read.h"
#include "ui/pc/font.h"

namespace mdx::test {
namespace {

namespace fs = std::filesystem;

const fs::path kFrames = fs::path(MDX_SOURCE_DIR) / "tests/program/frames";

// Runs the program in the mode with the script and reads the frame it left.
Image RunFrame(ProgramRun& run, const std::string& mode, const std::string& script) {
  run.writeFile("mardovex.dat", SettingsBytes("./", "", mode, "English algebraic"));
  run.run(script, {"--png", "frame.png"});
  return ReadPng((run.dir() / "frame.png").string());
}

constexpr Pixel kBlack{0, 0, 0};
constexpr Pixel kWhite{255, 255, 255};

// The text stands in the frame's pixels from (row, col): each glyph's set pixels in one
// colour other than black, the others black.
void ExpectText(const Image& image, int row, int col, const std::string& text) {
  const int cellHeight = image.height == 200 ? 8 : 14;
  for (size_t i = 0; i < text.size(); ++i) {
    const auto ch = static_cast<uint8_t>(text[i]);
    const int left = (col - 1 + static_cast<int>(i)) * 8, top = (row - 1) * cellHeight;
    Pixel ink = kBlack;
    for (int r = 0; r < cellHeight; ++r) {
      for (int b = 0; b < 8; ++b) {
        const Pixel p = image.at(left + b, top + r);
        if ((GlyphRow(cellHeight, ch, r) >> (7 - b)) & 1) {
          if (ink == kBlack) ink = p;
          ASSERT_TRUE(p == ink && !(p == kBlack))
              << "'" << text[i] << "' row " << r << " bit " << b;
        } else {
          ASSERT_TRUE(p == kBlack) << "'" << text[i] << "' row " << r << " bit " << b;
        }
      }
    }
  }
}

// The start position, White below (the main menu) and Black below (the editor after Turn
// board), against frames checked by eye. MDX_WRITE_FRAMES=1 writes the frames anew.
TEST(GraphicsScreens, StartPositionMatchesTheReferenceFrames) {
  struct Case {
    const char* mode;
    const char* name;
    std::string script;
  } cases[] = {
      {"CGA", "cga-white-below.png", "<Move 22,40>"},
      {"CGA", "cga-black-below.png", NewGameKeys() + "T<CR><Move 10,60>"},
      {"EGA", "ega-white-below.png", "<Move 22,40>"},
      {"EGA", "ega-black-below.png", NewGameKeys() + "T<CR><Move 10,60>"},
  };
  const bool write = std::getenv("MDX_WRITE_FRAMES") != nullptr;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ProgramRun run;
    const Image shown = RunFrame(run, c.mode, c.script);
    ASSERT_EQ(shown.error, "");
    EXPECT_EQ(shown.height, std::string(c.mode) == "CGA" ? 200 : 350);
    if (write)
      fs::copy_file(run.dir() / "frame.png", kFrames / c.name,
                    fs::copy_options::overwrite_existing);
    const Image reference = ReadPng((kFrames / c.name).string());
    ASSERT_EQ(reference.error, "");
    EXPECT_EQ(FirstDifference(shown, reference), "");
  }
}

// Chosen on the options screen of a first start, "EGA" and "CGA" restart into the graphics
// board (no fallback to "Monochrome").
TEST(GraphicsScreens, ChosenOnTheOptionsScreen) {
  struct Case {
    const char* keys;
    const char* mode;
    int height;
  } cases[] = {
      {"<CR><CR><Down><CR><CR><CR><CR><CR><CR><CR><CR><CR>", "EGA", 350},
      {"<CR><CR><Up><Up><CR><CR>", "CGA", 200},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    ProgramRun run;
    EXPECT_EQ(run.run(c.keys, {"--png", "frame.png"}), 3);
    EXPECT_EQ(FileLines(run.readFile("mardovex.dat")).at(2), c.mode);
    EXPECT_EQ(run.row(20).substr(0, kHeader.size()), kHeader) << run.screenText();
    const Image shown = ReadPng((run.dir() / "frame.png").string());
    ASSERT_EQ(shown.error, "");
    EXPECT_EQ(shown.height, c.height);
    ExpectText(shown, 20, 1, "MARDOVEX Version 6.00");
  }
}

// Text in pixels stays the text of the cells: a menu bar and an error report.
TEST(GraphicsScreens, MenuBarAndErrorReportInBothModes) {
  for (const char* mode : {"CGA", "EGA"}) {
    SCOPED_TRACE(mode);
    {
      ProgramRun run;
      const Image menu = RunFrame(run, mode, "F");
      ASSERT_EQ(menu.error, "");
      EXPECT_EQ(run.text(24, 13, 4), "Open");
      ExpectText(menu, 24, 13, "Open      Save      Dir.");
      ExpectText(menu, 20, 1, "File Menu:./*");
    }
    {
      ProgramRun run;
      run.writeFile("BAD.GAM", "a\r\nb\r\n");
      const Image report = RunFrame(run, mode, "FOBAD<CR>");
      ASSERT_EQ(report.error, "");
      ExpectText(report, 20, 1, "Input past end of file.  Press any key to continue");
      ExpectText(report, 18, 3, "a   b");  // the labels under the board stay
    }
  }
}

// The pointer shape where the user is, over ground of one colour: the driver's rule gives
// black for screen 0 / cursor 0, white for 0 / 1, the ground for 1 / 0 and something else for
// 1 / 1.
void ExpectPointer(const Image& image, PointerShape shape, int x, int y) {
  const CursorShape& s = PointerImageOf(shape);
  const Pixel ground = image.at(x - s.hotX - 1, y - s.hotY);  // just left of the shape
  for (int row = 0; row < 16; ++row) {
    for (int bit = 0; bit < 16; ++bit) {
      const bool screen = (s.mask[static_cast<size_t>(row)] >> (15 - bit)) & 1;
      const bool cursor = (s.mask[static_cast<size_t>(16 + row)] >> (15 - bit)) & 1;
      const Pixel p = image.at(x - s.hotX + bit, y - s.hotY + row);
      if (screen && !cursor) {
        ASSERT_TRUE(p == ground) << row << "," << bit;
      } else if (!screen && !cursor) {
        ASSERT_TRUE(p == kBlack) << row << "," << bit;
      } else if (!screen) {
        ASSERT_TRUE(p == kWhite) << row << "," << bit;
      } else {
        ASSERT_FALSE(p == ground) << row << "," << bit;
      }
    }
  }
}

TEST(GraphicsScreens, PointerShapeWhereTheUserIs) {
  // Cell centres on d4 (row 9 column 14 for the hand's hot spot at the top, row 10 column 15
  // for the pieces' near the bottom, so each shape stays on the square), row 10 column 60
  // in the empty score panel, row 23 column 70 in the empty right of the message area.
  struct Case {
    const char* what;
    std::string script;
    PointerShape shape;
    int x, y;
  } cases[] = {
      {"editor over the board", "<Move 9,14>", PointerShape::Hand, 108, 119},
      {"editor over the score panel", "<Move 10,60>", PointerShape::Enter, 476, 133},
      {"editor over the message area", "<Move 23,70>", PointerShape::Arrow, 556, 315},
      {"entering White's move over the board", "e<Move 10,15>", PointerShape::WhitePiece, 116, 133},
      {"entering Black's move over the board", "e4<CR>e<Move 10,15>", PointerShape::BlackPiece, 116,
       133},
      {"entering a move over the panel", "e<Move 10,60>", PointerShape::Enter, 476, 133},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ProgramRun run;
    const Image shown = RunFrame(run, "EGA", NewGameKeys() + c.script);
    ASSERT_EQ(shown.error, "");
    ExpectPointer(shown, c.shape, c.x, c.y);
  }
  // The main menu shows the arrow (CGA: row 21 column 70 is at y 164).
  ProgramRun run;
  ExpectPointer(RunFrame(run, "CGA", "<Move 21,70>"), PointerShape::Arrow, 556, 164);
}

// A game recorded by clicks: e2 then e4 on the EGA board, and on the turned CGA board, where
// e2 and e4 stand at the top.
TEST(GraphicsScreens, MovesByClickingTheBoard) {
  struct Case {
    const char* mode;
    std::string script;
  } cases[] = {
      {"EGA", NewGameKeys() + "<ClickPx 149,187><ClickPx 149,131>"},
      {"CGA", NewGameKeys() + "T<CR><ClickPx 117,27><ClickPx 117,59>"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    ProgramRun run;
    ASSERT_EQ(RunFrame(run, c.mode, c.script).error, "");
    EXPECT_EQ(run.text(3, 48, 5), "1) e4") << run.screenText();
  }
}

}  // namespace
}  // namespace mdx::test
