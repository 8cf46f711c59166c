// The destination prompt: printer, screen, or a report file that is created, replaced,
// appended to or renamed; Escape anywhere cancels.

#include "report/choose_output.h"

#include <gtest/gtest.h>

#include "ui/backend/headless/scripted_pc.h"
#include "ui/pc/error.h"

namespace mdx {
namespace {

struct Prompt {
  explicit Prompt(const std::string& keys) : t(keys) {
    t.pc.screen().setWindow(20, 25);
    t.pc.screen().locate(21, 1);
    t.pc.screen().print("Game");
  }
  std::optional<int> choose() { return ChooseOutput(Ui{t.pc, 0}, "./", "SMITH", "PRT"); }
  // Writes a line to the chosen file and closes it.
  void finish(const std::string& line) {
    t.pc.channels().writeLine(1, line);
    t.pc.channels().close(1);
  }
  ScriptedPc t;
};

TEST(ChooseOutput, PrinterScreenOrCancel) {
  struct Case {
    const char* keys;
    std::optional<int> channel;
  } cases[] = {{"P", 3}, {"p", 3}, {"S", 2}, {"<CR>", 2}, {"x", 2}, {"<Esc>", std::nullopt}};
  for (const Case& c : cases) {
    Prompt p(c.keys);
    EXPECT_EQ(p.choose(), c.channel) << c.keys;
    EXPECT_EQ(p.t.text(21, 1, 46), "Game output to (P)rinter ,(F)ile or <(S)creen>") << c.keys;
    EXPECT_FALSE(p.t.pc.channels().isOpen(1));
  }
}

TEST(ChooseOutput, AnOpenReportFileIsClosedFirst) {
  Prompt p("S");
  p.t.pc.channels().open(1, "OLD.PRT", OpenMode::Output);
  p.t.pc.channels().writeLine(1, "old report");
  EXPECT_EQ(p.choose(), 2);
  EXPECT_FALSE(p.t.pc.channels().isOpen(1));
  EXPECT_EQ(p.t.fs().readFile("/work/OLD.PRT"), "old report\r\n");
}

// The file prompt takes the rows from the one after the question to 25.
TEST(ChooseOutput, ANewFileIsOpenedForWriting) {
  Prompt p("F<CR>");
  EXPECT_EQ(p.choose(), 1);
  EXPECT_EQ(p.t.text(22, 1, 20), "Output results to ./");
  EXPECT_EQ(p.t.text(23, 1, 20), "Filename = SMITH.PRT");
  EXPECT_EQ(p.t.text(21, 1, 4), "Game") << "the rows above the prompt stay";
  EXPECT_EQ(p.t.pc.screen().windowTop(), 20);
  p.finish("report");
  EXPECT_EQ(p.t.fs().readFile("/work/SMITH.PRT"), "report\r\n");
}

// An existing file, found without regard to case, keeps its spelling.
TEST(ChooseOutput, AnExistingFileIsReplacedAppendedToOrRenamed) {
  struct Case {
    const char* keys;
    std::string smith, other;  // the files afterwards; "-" missing
  } cases[] = {
      {"F<CR>R", "new\r\n", "-"},        {"F<CR>r", "new\r\n", "-"},
      {"F<CR>A", "old\r\nnew\r\n", "-"}, {"F<CR>NOTHER<CR>", "old\r\n", "new\r\n"},
      {"F<CR>x<CR>", "new\r\n", "-"},  // "x" asks again; Enter keeps the name, new answer
  };
  for (const Case& c : cases) {
    Prompt p(c.keys + std::string(c.keys == std::string("F<CR>x<CR>") ? "R" : ""));
    p.t.fs().replaceFile("/work/smith.prt", "old\r\n");
    ASSERT_EQ(p.choose(), 1) << c.keys;
    p.finish("new");
    EXPECT_EQ(p.t.fs().readFile("/work/smith.prt"), c.smith) << c.keys;
    EXPECT_FALSE(p.t.fs().exists("/work/SMITH.PRT")) << c.keys;
    EXPECT_EQ(p.t.fs().exists("/work/OTHER.PRT") ? p.t.fs().readFile("/work/OTHER.PRT") : "-",
              c.other)
        << c.keys;
  }
}

// The question follows the name; any answer but A and R clears the prompt area and asks
// for a name again.
TEST(ChooseOutput, TheExistsQuestionAndANewPrompt) {
  struct Case {
    const char* keys;
    bool asked;  // the question stands on the screen as the keys run out
  } cases[] = {{"F<CR>", true}, {"F<CR>N", false}};
  for (const Case& c : cases) {
    Prompt p(c.keys);
    p.t.fs().replaceFile("/work/SMITH.PRT", "old\r\n");
    EXPECT_THROW(p.choose(), InputExhausted);
    EXPECT_EQ(p.t.text(22, 1, 20), "Output results to ./") << c.keys;
    const std::string asked = " exists. (A)ppend, (R)eplace old file, or (N)ew filename";
    EXPECT_EQ(p.t.text(23, 1, 20 + static_cast<int>(asked.size())),
              "Filename = SMITH.PRT" + (c.asked ? asked : std::string(asked.size(), ' ')))
        << c.keys;
  }
}

TEST(ChooseOutput, EscapeInTheFilePromptCancels) {
  for (const char* keys : {"F<Esc>", "FNEW<Esc>", "F<CR><Esc>"}) {
    Prompt p(keys);
    p.t.fs().replaceFile("/work/SMITH.PRT", "old\r\n");
    EXPECT_EQ(p.choose(), std::nullopt) << keys;
    EXPECT_FALSE(p.t.pc.channels().isOpen(1)) << keys;
    EXPECT_EQ(p.t.pc.screen().windowTop(), 20) << keys;
    EXPECT_FALSE(p.t.fs().exists("/work/NEW.PRT")) << keys;
    EXPECT_FALSE(p.t.fs().exists("/work/SMITH.Escape")) << keys;
    EXPECT_EQ(p.t.fs().readFile("/work/SMITH.PRT"), "old\r\n") << keys;
  }
}

}  // namespace
}  // namespace mdx
