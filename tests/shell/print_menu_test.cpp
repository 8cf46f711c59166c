// The Print menu inside the whole program: failures while a report is written or sent are
// reported by the main recovery, the main menu follows, the game's board is as it was and
// no old file is spoilt.

#include <gtest/gtest.h>

#include "game/annotation.h"
#include "shell/program.h"
#include "ui/backend/headless/headless_backend.h"
#include "ui/backend/headless/key_script.h"
#include "ui/pc/error.h"
#include "ui/pc/file_system.h"

namespace mdx {
namespace {

constexpr char kHeader[] = "MARDOVEX Version 6.00";

// A disk that fills up half-way through every append once told to.
class FillingDisk : public MemoryFileSystem {
 public:
  void appendFile(const std::string& path, const std::string& data) override {
    if (!full) {
      MemoryFileSystem::appendFile(path, data);
      return;
    }
    MemoryFileSystem::appendFile(path, data.substr(0, data.size() / 2));
    RaiseError(61);
  }
  bool full = false;
};

struct PrintRun {
  explicit PrintRun(const std::string& keys, PcOptions options = Options())
      : backend(ParseKeyScript(keys)),
        disk(new FillingDisk),
        pc(backend, std::unique_ptr<FileSystem>(disk), std::move(options)) {
    settings.gameDirectory = "./";
    settings.displayMode = DisplayMode::Monochrome;
    settings.translation = "English algebraic";
    settings.palette = {0, 4, 1, 63, 0, 3, 6};
    // A short game with a board diagram that changes the board while it is printed.
    const char* moves[] = {"e4", "e5", "Nf3", "Nc6"};
    for (int i = 0; i < 4; ++i) program.ctx.game.moves[static_cast<size_t>(i + 1)] = moves[i];
    program.ctx.game.moveCount = 5;
    program.ctx.game.ply = 5;
    program.ctx.game.annotations[1] = AnnotationPrefix(3) + "Board = 00006";
    program.ctx.game.annotationCount = 1;
    program.ctx.game.annotationPointer = 2;
  }
  static PcOptions Options() {
    PcOptions options;
    options.mouse = false;
    options.printer.clear();
    return options;
  }
  void run() {
    try {
      RunProgram(pc, program, "", settings);
    } catch (const InputExhausted&) {
    }
  }
  std::string row(int r) const { return pc.screen().rowText(r); }

  HeadlessBackend backend;
  FillingDisk* disk;
  Pc pc;
  Settings settings;
  Program program;
};

TEST(PrintMenu, AFullDiskLeavesTheOldReportAndTheBoard) {
  struct Case {
    const char* keys;
    bool append;
  } cases[] = {{"PSF<CR>R", false}, {"PSF<CR>A", true}};
  for (const Case& c : cases) {
    PrintRun run(c.keys);
    run.disk->replaceFile("/work/_-------.PRT", "old report\r\n");
    if (c.append) {
      run.disk->full = true;
    } else {
      run.disk->failWrites(61);
    }
    run.run();
    EXPECT_EQ(run.row(20).substr(0, 70),
              "Disk is full.  Replace disk and try again.  Press any key to continue" +
                  std::string(1, ' '))
        << c.keys;
    run.disk->failWrites(0);
    EXPECT_EQ(run.disk->readFile("/work/_-------.PRT"), "old report\r\n") << c.keys;
    EXPECT_EQ(run.program.ctx.game.board, StartPositionBoard()) << c.keys;
    EXPECT_EQ(run.pc.screen().text(16, 3, 1), "R") << "the board on the screen is the game's";
    EXPECT_FALSE(run.pc.channels().isOpen(1));
  }
}

// The job is sent as the report returns; a printer that does not take it in time is
// reported and the main menu follows.
TEST(PrintMenu, APrinterThatHangsIsReportedAndTheMainMenuFollows) {
  PcOptions options = PrintRun::Options();
  options.printer = "|sleep 20";
  options.printerTimeoutMs = 200;
  PrintRun run("PSP<CR>x", options);
  run.run();
  EXPECT_EQ(run.row(20).substr(0, 21), kHeader) << "main menu after the report";
  PrintRun reported("PSP", options);
  reported.run();
  EXPECT_EQ(reported.row(20).substr(0, 42), "Device Timeout!  Press any key to continue");
}

TEST(PrintMenu, EachReportIsOneJobSentWhenItReturns) {
  PrintRun run("PCPCP");
  run.run();
  const std::string list = "Captured pieces!!\r\nWhite has captured " + std::string(20, ' ') +
                           "\r\nBlack has captured " + std::string(20, ' ') + "\r\n";
  EXPECT_EQ(run.pc.printer().sent(), list + list) << "both sent while the menu waits";
}

}  // namespace
}  // namespace mdx
