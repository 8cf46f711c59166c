// Printing for printers of today in the real program: a report file named .PDF is PDF
// pages, MARDOVEX_PRINT_FORMAT chooses what the printer gets, and "mardovex print" makes
// the reports without the screen.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "program/game_fixture.h"
#include "program/pdf_tools.h"

namespace mdx::test {
namespace {

class PdfPrint : public ::testing::Test {
 protected:
  void SetUp() override {
    run.writeDefaultSettings();
    GameFileText game;
    game.moves = RuyLopezGame(38);
    game.annotations = {" 3  :Board = " + kStartBoard, " 21 :Board = " + kStartBoard};
    game.ply = 39;
    run.writeFile("GAME.GAM", game.bytes());
    ::setenv("PAPERSIZE", "a4", 1);
  }
  void TearDown() override {
    ::unsetenv("PAPERSIZE");
    ::unsetenv("MARDOVEX_PRINT_FORMAT");
  }
  std::string info(const std::string& name) {
    return CommandOutput("pdfinfo '" + (run.dir() / name).string() + "' 2>&1");
  }
  std::string text(const std::string& name) { return PdfWords((run.dir() / name).string()); }
  ProgramRun run;
};

// The score sheet with two diagrams takes two A4 pages (58 lines each) and one page more
// than fits on none; the name's case does not matter, and Append (pages cannot be added
// to a PDF by appending) asks for another name.
TEST_F(PdfPrint, AReportFileNamedPdfIsPdfPages) {
  ASSERT_EQ(run.run("PSFGame.pdf<CR>QQ<CR>", {"GAME.GAM"}), 0) << run.screenText();
  const std::string pages = info("Game.pdf");
  EXPECT_NE(pages.find("Pages:           2"), std::string::npos) << pages;
  EXPECT_NE(pages.find("(A4)"), std::string::npos) << pages;
  const std::string sheet = text("Game.pdf");
  EXPECT_NE(sheet.find("Tournament = Club"), std::string::npos) << sheet;
  EXPECT_NE(sheet.find("19) Qd2 h5"), std::string::npos) << sheet;
  EXPECT_EQ(sheet.find("\xe2\x95\x94"), std::string::npos) << "the frame is a drawn board";

  const std::string before = run.readFile("Game.pdf");
  run.run("PSFGAME.PDF<CR>A", {"GAME.GAM"});
  EXPECT_EQ(run.text(22, 1, 19), "Filename = GAME.PDF") << run.screenText();
  EXPECT_EQ(run.soundLog(), "beep\n");
  EXPECT_EQ(run.readFile("Game.pdf"), before);
}

TEST_F(PdfPrint, ThePrintFormatChoosesWhatThePrinterGets) {
  ::setenv("MARDOVEX_PRINT_FORMAT", "text", 1);
  ASSERT_EQ(run.run("PBPQQ<CR>", {"GAME.GAM"}), 0) << run.screenText();
  const std::string board = run.printerOutput();
  EXPECT_EQ(board.substr(0, 17), std::string(14, ' ') + "\xe2\x95\x94") << board;
  EXPECT_NE(board.find("K\xcc\xb2 \xe2\x94\x82"), std::string::npos) << "the Black king underlined";
  EXPECT_EQ(board.find('\x1b'), std::string::npos);
  EXPECT_EQ(board.find('\r'), std::string::npos);

  ::setenv("MARDOVEX_PRINT_FORMAT", "pdf", 1);
  std::remove((run.dir() / ".printer").c_str());
  ASSERT_EQ(run.run("PBPQQ<CR>", {"GAME.GAM"}), 0) << run.screenText();
  EXPECT_NE(info(".printer").find("Pages:           1"), std::string::npos);

  ::setenv("MARDOVEX_PRINT_FORMAT", "postscript", 1);
  EXPECT_EQ(run.run("QQ<CR>", {"GAME.GAM"}), 1);
  EXPECT_NE(run.stderrText().find("MARDOVEX_PRINT_FORMAT must be pdf, text or raw"),
            std::string::npos)
      << run.stderrText();
}

// The command makes the same report as the Print menu, in the format asked for.
TEST_F(PdfPrint, ThePrintCommandMakesTheReportsWithoutTheScreen) {
  ASSERT_EQ(run.run("PPPQQ<CR>", {"GAME.GAM"}), 0);
  const std::string postcard = run.printerOutput();
  ASSERT_EQ(run.runRaw({"print", "--report", "postal", "--format", "raw", "-o", "-", "GAME.GAM"}),
            0)
      << run.stderrText();
  EXPECT_TRUE(run.stdoutText() == postcard) << run.stdoutText();

  ASSERT_EQ(run.runRaw({"print", "-o", "sheet.pdf", "GAME.GAM"}), 0) << run.stderrText();
  EXPECT_NE(info("sheet.pdf").find("Pages:           2"), std::string::npos);
  EXPECT_NE(text("sheet.pdf").find("Position after 10 ) ...Nbd7"), std::string::npos)
      << text("sheet.pdf");

  // Without -o the printer gets it, as PDF by default.
  std::remove((run.dir() / ".printer").c_str());
  ASSERT_EQ(run.runRaw({"print", "--report", "captured", "GAME.GAM"}), 0) << run.stderrText();
  EXPECT_NE(text(".printer").find("Captured pieces!!"), std::string::npos);

  struct Failure {
    std::vector<std::string> args;
    int status;
    std::string says;
  } const failures[] = {
      {{"print"}, 2, "expected one game file"},
      {{"print", "--report", "notes", "GAME.GAM"}, 2, "no report \"notes\""},
      {{"print", "--format", "ps", "GAME.GAM"}, 2, "pdf, text or raw, not \"ps\""},
      {{"print", "-o"}, 2, "-o needs a value"},
      {{"print", "-o", "x.pdf", "NOSUCH.GAM"}, 1, "NOSUCH.GAM: not read as a game file"},
      {{"print", "-o", "no-dir/x.pdf", "GAME.GAM"}, 2, "no-dir/x.pdf: not written"},
  };
  for (const Failure& f : failures) {
    EXPECT_EQ(run.runRaw(f.args), f.status) << f.says;
    EXPECT_NE(run.stderrText().find(f.says), std::string::npos) << run.stderrText();
  }
  EXPECT_FALSE(run.exists("x.pdf"));
  run.setPrinter("|exit 3");
  EXPECT_EQ(run.runRaw({"print", "GAME.GAM"}), 2);
  EXPECT_NE(run.stderrText().find("Device Fault!"), std::string::npos) << run.stderrText();
}

#ifdef MDX_PDF_MODULE
// PDF is made by a module: a copy of the program without it refuses PDF and says where it
// looked (the raw bytes still go), and it finds the module where an install puts it.
TEST_F(PdfPrint, WithoutThePdfModulePdfIsRefusedAndTheInstalledPlaceIsFound) {
  namespace fs = std::filesystem;
  const fs::path bin = run.dir() / "prefix" / "bin";
  fs::create_directories(bin);
  fs::copy_file(MDX_BINARY, bin / "mardovex");
  run.setProgram(bin / "mardovex");

  const fs::path lib = bin / MDX_MODULE_DIR;
  EXPECT_EQ(run.runRaw({"print", "-o", "x.pdf", "GAME.GAM"}), 2);
  EXPECT_NE(
      run.stderrText().find("PDF cannot be made: the PDF module is not installed (looked for " +
                            (bin / "mardovex-pdf.so").string() + " and " +
                            (lib / "mardovex-pdf.so").string() + ")"),
      std::string::npos)
      << run.stderrText();
  EXPECT_FALSE(run.exists("x.pdf"));
  ::setenv("MARDOVEX_PRINT_FORMAT", "pdf", 1);
  EXPECT_EQ(run.run("QQ<CR>", {"GAME.GAM"}), 1);
  EXPECT_NE(run.stderrText().find("MARDOVEX_PRINT_FORMAT=pdf: PDF cannot be made"),
            std::string::npos)
      << run.stderrText();
  ::unsetenv("MARDOVEX_PRINT_FORMAT");
  ASSERT_EQ(run.runRaw({"print", "--format", "raw", "-o", "x.txt", "GAME.GAM"}), 0);
  EXPECT_NE(run.readFile("x.txt").find("\x1b-\x01"), std::string::npos);

  fs::create_directories(lib);
  fs::copy_file(MDX_PDF_MODULE, lib / "mardovex-pdf.so");
  ASSERT_EQ(run.runRaw({"print", "-o", "x.pdf", "GAME.GAM"}), 0) << run.stderrText();
  EXPECT_NE(info("x.pdf").find("Pages:           2"), std::string::npos) << info("x.pdf");

  // A file of that name that is no module of this program.
  fs::copy_file("/bin/true", bin / "mardovex-pdf.so");
  EXPECT_EQ(run.runRaw({"print", "-o", "y.pdf", "GAME.GAM"}), 2);
  EXPECT_NE(run.stderrText().find("cannot load " + (bin / "mardovex-pdf.so").string()),
            std::string::npos)
      << run.stderrText();
  EXPECT_FALSE(run.exists("y.pdf"));
}
#endif

}  // namespace
}  // namespace mdx::test
