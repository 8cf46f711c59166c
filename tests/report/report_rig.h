#pragma once
// A scripted PC with a game in memory for the report tests: reports run on paper (the
// in-memory printer) or on the screen with the keys given, and hand back their bytes.

#include <memory>
#include <string>
#include <vector>

#include "game/game_operations.h"
#include "report/report_source.h"
#include "report/report_writer.h"
#include "ui/backend/headless/scripted_pc.h"
#include "ui/pc/error.h"

namespace mdx::test {

inline const std::string kStartSquares =
    "23456432"
    "11111111" +
    std::string(32, '0') +
    "77777777"
    "89:;<:98";

inline std::string Crlf(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

struct ReportRig {
  explicit ReportRig(const std::string& script = "") : t(MakeScriptedPc(script, Options())) {
    settings.gameDirectory = "./";
    settings.displayMode = DisplayMode::Monochrome;
    settings.translation = "None";
    ClearGame(session.game, session.editor);
    const auto h = {"Club", "1989-12", "Smith", "1800", "Ruy Lopez", "White", "Win", "2000"};
    int i = 1;
    for (const char* heading : h) session.game.headings[static_cast<size_t>(i++)] = heading;
    session.game.ownerName = "Jan Owner";
    t->pc.channels().open(2, "SCRN:", OpenMode::Output);
    t->pc.channels().open(3, "LPT1:", OpenMode::Output);
    t->pc.screen().setWindow(20, 25);
  }

  static PcOptions Options() {
    PcOptions options;
    options.mouse = false;
    return options;
  }

  // The moves as entries 1..n; the move count n + 1 with the next entry empty, as while a
  // game is entered.
  void moves(const std::vector<std::string>& texts) {
    for (size_t i = 0; i < texts.size(); ++i) session.game.moves[i + 1] = texts[i];
    session.game.moveCount = static_cast<int>(texts.size()) + 1;
    session.game.ply = session.game.moveCount;
  }
  void annotations(const std::vector<std::string>& lines) {
    for (size_t i = 0; i < lines.size(); ++i) session.game.annotations[i + 1] = lines[i];
    session.game.annotationCount = static_cast<int>(lines.size());
  }

  // What a report wrote on the printer.
  template <typename Report>
  std::string paper(Report&& report) {
    ReportWriter out(t->pc, 3);
    report(out, session);
    const size_t before = t->printed().size();
    t->pc.printer().flush();
    return t->printed().substr(before);
  }
  // Runs a report on the screen; false when it was still waiting for a key as the keys ran
  // out.
  template <typename Report>
  bool screen(Report&& report) {
    ReportWriter out(t->pc, 2);
    try {
      report(out, session);
      return true;
    } catch (const InputExhausted&) {
      return false;
    }
  }
  std::string row(int r) const { return t->row(r); }
  std::string text(int r, int c, int n) const { return t->text(r, c, n); }

  std::unique_ptr<ScriptedPc> t;
  GameContext ctx;
  Settings settings;
  ReportSource session = ReportSourceOf(ctx, settings, 0);
};

}  // namespace mdx::test
