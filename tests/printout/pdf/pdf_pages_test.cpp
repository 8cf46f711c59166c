#include "printout/pdf/pdf_pages.h"

#include <gtest/gtest.h>

#include <string>

namespace mdx {
namespace {

// Each form feed a page, on the paper asked for.
TEST(PdfPages, PagesOfThePaperAsked) {
  std::string job;
  for (int i = 0; i < 3; ++i) job += "page " + std::to_string(i) + "\r\n\f";
  const std::string pdf = PdfPages(job, PaperSize{612, 792});
  EXPECT_EQ(pdf.substr(0, 5), "%PDF-");
  EXPECT_NE(pdf.find("/Count 3"), std::string::npos);
  EXPECT_NE(pdf.find("612 792"), std::string::npos);
}

}  // namespace
}  // namespace mdx
