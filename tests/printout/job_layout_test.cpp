#include <gtest/gtest.h>

#include <string>

#include "printout/job_text.h"
#include "printout/page_layout.h"
#include "printout/printout.h"

using namespace std::string_literals;

namespace mdx {
namespace {

const std::string kOn = "\x1b-\x01"s, kOff = "\x1b-\x00"s;

std::string Text(const PageLine& line) {
  std::u32string text;
  for (const PageCell& cell : line) text += cell.character;
  std::string utf8;
  for (char32_t c : text) utf8 += c < 0x80 ? std::string(1, static_cast<char>(c)) : "?";
  return utf8;
}

TEST(JobAsText, PrinterCodesGoAndTheUnderlineStaysVisible) {
  struct Case {
    std::string job, text;
  } const cases[] = {
      // A Black piece of a diagram: the letter and a combining low line; blanks stay plain.
      {"\xBA " + kOff + kOn + "K" + kOff + " \xB3\r\n", "\u2551 K\u0332 \u2502\n"},
      {kOn + " x" + kOff + "\r\n", " x\u0332\n"},
      // A form feed stays; CR LF, LF and a lone CR as the paper has them; NUL is nothing.
      {"a\r\n\fb\nc\rd\0"s, "a\n\fb\nc\rd"},
      // Any other three-byte sequence is dropped whole; a tab is blanks to column 9.
      {"\x1bXYz\tq\x80", "z       q\u00c7"},
  };
  for (const Case& c : cases) EXPECT_EQ(JobAsText(c.job), c.text) << c.text;
}

TEST(LayOutJob, LinesPagesAndOverprinting) {
  // 85 characters go on in a second line; a form feed starts a page, one at the very end
  // none; a lone CR prints over the line from its start.
  const std::string job = std::string(85, 'x') + "\r\nabc\rZ\r\n\fsecond\r\n\f";
  const std::vector<Page> pages = LayOutJob(job, 50);
  ASSERT_EQ(pages.size(), 2u);
  ASSERT_EQ(pages[0].lines.size(), 3u);
  EXPECT_EQ(Text(pages[0].lines[0]), std::string(80, 'x'));
  EXPECT_EQ(Text(pages[0].lines[1]), "xxxxx");
  EXPECT_EQ(Text(pages[0].lines[2]), "Zbc");
  ASSERT_EQ(pages[1].lines.size(), 1u);
  EXPECT_EQ(Text(pages[1].lines[0]), "second");
  // A full page goes on in the next; an empty job is one empty page.
  std::string many;
  for (int i = 0; i < 12; ++i) many += "line\r\n";
  EXPECT_EQ(LayOutJob(many, 5).size(), 3u);
  EXPECT_EQ(LayOutJob("", 5).size(), 1u);
  EXPECT_TRUE(LayOutJob("", 5)[0].lines.empty());
}

// This test program has no PDF module beside it: PDF is refused with the reason, and the
// forms that need no module are still made.
TEST(JobAsPdf, WithoutTheModuleItIsRefusedWithTheReason) {
  const std::string job = "page 1\r\n\f";
  EXPECT_FALSE(PdfAvailable());
  const std::string problem = PdfProblem();
  EXPECT_NE(problem.find("PDF"), std::string::npos) << problem;
  try {
    RenderJob(job, PrintFormat::Pdf);
    ADD_FAILURE() << "PDF made without the module";
  } catch (const PrintoutError& error) {
    EXPECT_EQ(error.what(), problem);
  }
  EXPECT_EQ(RenderJob(job, PrintFormat::Raw), job);
  EXPECT_EQ(RenderJob(job, PrintFormat::Text), "page 1\n\f");
  EXPECT_EQ(PrintFontNote(), "");
  EXPECT_EQ(SystemPaper().width, PaperSize{}.width);
}

}  // namespace
}  // namespace mdx
