/*
 * Both listings hand their loop over the plies to RunListing, which does the work around it:
 * saving the board, header, opening pause or rule, closing the file and restoring the board. The
 * loops share one cursor with the annotation printer, which moves it on as plies are reached.
 * Since a board annotation overwrites the game's board, the saved copy goes back when the loop
 * finishes or throws.
 */
#include "report/listings.h"

#include <functional>

#include "base/text.h"
#include "report/annotation_block.h"
#include "report/print_header.h"
#include "ui/input.h"

namespace mdx {

namespace {

constexpr int kLineLimit = 70;
constexpr int kGameTextPause = 24;  // plies between the screen's pauses

using Walk = std::function<void(AnnotationCursor&, int plies)>;

bool IsWhitePly(int ply) { return ply % 2 == 1; }
int MoveNumber(int ply) { return (ply + 1) / 2; }
int Length(const std::string& text) { return static_cast<int>(text.size()); }

// The board as it stood before the listing, put back and redrawn however the listing ends.
class BoardKeeper {
 public:
  BoardKeeper(Pc& pc, ReportSource& source)
      : pc_(pc), session_(source), saved_(source.game.board) {}
  void restore() {
    session_.game.board = saved_;
    RedrawBoard(pc_, session_.settings, saved_, session_.editor.boardTurned);
  }

 private:
  Pc& pc_;
  ReportSource& session_;
  Board saved_;
};

void RunListing(ReportWriter& out, ReportSource& source, const Walk& walk) {
  Pc& pc = out.pc();
  // The keeper copies the board on construction, so it must come before the walk, where
  // annotations may replace it.
  BoardKeeper keeper(pc, source);
  try {
    PrintHeader(out, source.game);
    if (out.onScreen()) {
      out.text("(B)reak or ");
      const std::string key = PAUSE2(source.uiOn(pc));
      pc.screen().clearWindow();
      if (key == "B" || key == "b") return;
    } else {
      out.line(std::string(60, '-'));
    }
    AnnotationCursor cursor(source.game);
    walk(cursor, PliesInGame(source.game));
    out.line();
    // Closing inside the try means that a failure while closing also restores the board before it
    // is passed on.
    pc.channels().closeIfOpen(kChannelFile);
    if (out.onScreen()) PAUSE2(source.uiOn(pc));
  } catch (...) {
    try {
      keeper.restore();
    } catch (...) {
      // The listing's own failure is the one to report.
    }
    throw;
  }
  keeper.restore();
}

}  // namespace

void GameText(ReportWriter& out, ReportSource& source) {
  const GameRecord& game = source.game;
  RunListing(out, source, [&](AnnotationCursor& cursor, int plies) {
    int lineLength = 0;
    for (int p = 1; p <= plies; ++p) {
      if (PrintAnnotationsAt(out, source, cursor, p)) {
        // The annotation block ended its own line, so the count starts afresh. If Black is to
        // move, the number is repeated: at ply 8 the line opens with "4)...".
        lineLength = 0;
        if (!IsWhitePly(p)) out.text(numberText(MoveNumber(p)) + ")...");
      }
      if (IsWhitePly(p)) {
        // The 8 covers a one-digit number with its leading blank, ") " and two blanks after each
        // move. Two texts of 5 characters make 18, so three pairs take 54 and the fourth, reaching
        // 72, starts a new line.
        const int width = Length(PlyText(game, plies, p)) + Length(PlyText(game, plies, p + 1)) +
                          8 + (p > 9 ? 1 : 0) + (p > 99 ? 1 : 0);
        lineLength += width;
        if (lineLength > kLineLimit) {
          out.line();
          // The pair that did not fit opens the new line, so its width is already counted there.
          lineLength = width;
        }
        out.text(signedText(MoveNumber(p)) + ") ");
      }
      out.text(PlyText(game, plies, p) + "  ");
      if (out.onScreen() && p % kGameTextPause == 0) ONEKEY2(source.uiOn(out.pc()));
    }
  });
}

void ScoreSheet(ReportWriter& out, ReportSource& source) {
  const GameRecord& game = source.game;
  RunListing(out, source, [&](AnnotationCursor& cursor, int plies) {
    for (int p = 1; p <= plies; p += 2) {
      const std::string number = signedText(MoveNumber(p)) + ")";
      // Annotations come out before the number, while the output is still at the start of a line.
      PrintAnnotationsAt(out, source, cursor, p);
      out.text(number);
      out.tab(6);
      out.text(PlyText(game, plies, p));
      if (PrintAnnotationsAt(out, source, cursor, p + 1)) {
        out.text(number);
        out.tab(6);
        out.text("...");
      }
      out.tab(15);
      out.line(PlyText(game, plies, p + 1));
      // Pauses fall after moves 3, 8, 13 and so on, every fifth move.
      if (out.onScreen() && MoveNumber(p) % 5 == 3) ONEKEY2(source.uiOn(out.pc()));
    }
  });
}

}  // namespace mdx
