// Arbitrary bytes as a game file: the reader either gives a record or fails with PcError,
// and a record it gives is saved and read back unchanged. The heading reader of the
// statistics and listings takes the same bytes: it fails only with PcError, and on a file
// the game reader took it gives the same headings and owner (unless a Ctrl+Z, which ends
// its input, stands in the first nine lines). The five printed reports then
// run on it, to a report file, to the printer and on the screen (every wait answered by a
// key): none may crash, and the move listings must leave the game's board as it was.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "game/game_file.h"
#include "game/game_headings.h"
#include "report/captured_pieces.h"
#include "report/listings.h"
#include "report/postcard.h"
#include "report/printed_board.h"
#include "report/report_source.h"
#include "report/report_writer.h"
#include "ui/pc/dos.h"
#include "ui/pc/error.h"
#include "ui/pc/file_system.h"
#include "ui/pc/pc.h"

namespace {

// Answers every wait with a blank.
class AnyKeyBackend : public mdx::Backend {
 public:
  void present(const mdx::Pc&) override {}
  bool deliverInput(mdx::Pc& pc, bool) override {
    pc.keyboard().push({' ', 57});
    return true;
  }
};

void RunReports(const mdx::GameRecord& game) {
  AnyKeyBackend backend;
  mdx::PcOptions options;
  options.mouse = false;
  options.printer.clear();
  mdx::Pc pc(backend, std::make_unique<mdx::MemoryFileSystem>(), options);
  pc.channels().open(2, "SCRN:", mdx::OpenMode::Output);
  pc.channels().open(3, "LPT1:", mdx::OpenMode::Output);
  pc.screen().setWindow(20, 25);
  mdx::Settings settings;
  settings.displayMode = mdx::DisplayMode::Monochrome;
  mdx::GameContext ctx;
  ctx.game = game;
  mdx::ReportSource session = mdx::ReportSourceOf(ctx, settings, 0);
  using Report = void (*)(mdx::ReportWriter&, mdx::ReportSource&);
  const Report reports[] = {
      [](mdx::ReportWriter& out, mdx::ReportSource& s) { mdx::GameText(out, s); },
      [](mdx::ReportWriter& out, mdx::ReportSource& s) { mdx::ScoreSheet(out, s); },
      [](mdx::ReportWriter& out, mdx::ReportSource& s) { mdx::PrintBoard(out, s, 1); },
      [](mdx::ReportWriter& out, mdx::ReportSource& s) { mdx::Postcard(out, s, 1); },
      [](mdx::ReportWriter& out, mdx::ReportSource& s) { mdx::CapturedPieces(out, s); },
  };
  for (Report report : reports) {
    for (int channel : {1, 2, 3}) {
      if (channel == 1) pc.channels().open(1, "REPORT.PRT", mdx::OpenMode::Output);
      mdx::ReportWriter out(pc, channel);
      report(out, session);
      pc.channels().closeIfOpen(1);
      pc.printer().flush();
      if (!(session.game.board == game.board)) std::abort();
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  mdx::MemoryFileSystem fs;
  mdx::Dos dos(fs);
  fs.replaceFile("/work/GAME.GAM", std::string(reinterpret_cast<const char*>(data), size));
  std::optional<mdx::GameHeadings> headings;
  try {
    headings = mdx::ReadGameHeadings(dos, "/work/game.gam");
  } catch (const mdx::PcError&) {
  }
  mdx::GameRecord game;
  try {
    game = mdx::ReadGameFile(dos, "/work/game.gam");
  } catch (const mdx::PcError&) {
    return 0;
  }
  const std::string head = fs.readHead("/work/GAME.GAM", 9);
  if (head.find('\x1A') == std::string::npos &&
      (!headings || headings->headings != game.headings || headings->ownerName != game.ownerName))
    std::abort();
  mdx::WriteGameFile(dos, "/work/copy.gam", game);
  if (!(mdx::ReadGameFile(dos, "/work/copy.gam") == game)) std::abort();
  RunReports(game);
  return 0;
}
