#include "ui/pc/channels.h"

#include <gtest/gtest.h>

#include "ui/backend/headless/scripted_pc.h"
#include "ui/pc/error.h"
#include "support/error_code.h"

namespace mdx {
namespace {

using test::ErrorCodeOf;


class ChannelsTest : public ::testing::Test {
 protected:
  ScriptedPc t{""};
  Channels& ch = t.pc.channels();
};

TEST_F(ChannelsTest, ReadsTextAndNumberLinesWithEitherLineEnd) {
  t.fs().replaceFile("/work/IN.GAM", "Tournament\r\n 3 \r\n-3 \nlast\n 12,x\r\n  7\n");
  ch.open(1, "in.gam", OpenMode::Input);
  EXPECT_EQ(ch.readLine(1), "Tournament");
  EXPECT_EQ(ch.readNumber(1), 3);
  EXPECT_EQ(ch.readNumber(1), -3);
  EXPECT_EQ(ch.readLine(1), "last");
  EXPECT_EQ(ch.readNumber(1), 12);
  EXPECT_FALSE(ch.eof(1));
  EXPECT_EQ(ch.readNumber(1), 7);
  EXPECT_TRUE(ch.eof(1));
  EXPECT_EQ(ErrorCodeOf([&] { ch.readLine(1); }), kErrorInputPastEnd);
  EXPECT_EQ(ErrorCodeOf([&] { ch.readNumber(1); }), kErrorInputPastEnd);
  ch.close(1);
  EXPECT_EQ(ErrorCodeOf([&] { ch.close(1); }), kErrorBadFileName);
}

TEST_F(ChannelsTest, NonNumberIsTypeMismatch) {
  for (const char* line : {"abc", "", "   ", "3x", "-"}) {
    t.fs().replaceFile("/work/n.gam", std::string(line) + "\r\n");
    ch.open(1, "n.gam", OpenMode::Input);
    EXPECT_EQ(ErrorCodeOf([&] { ch.readNumber(1); }), kErrorTypeMismatch) << '"' << line << '"';
    ch.close(1);
  }
}

TEST_F(ChannelsTest, WritesCrLfLinesAndNumberLinesAtClose) {
  ch.open(1, "OUT.GAM", OpenMode::Output);
  ch.writeLine(1, "text");
  ch.writeNumberLine(1, 3);
  ch.writeNumberLine(1, -3);
  ch.write(1, "no end");
  EXPECT_FALSE(t.fs().exists("/work/OUT.GAM"));
  ch.close(1);
  EXPECT_EQ(t.fs().readFile("/work/OUT.GAM"), "text\r\n 3 \r\n-3 \r\nno end");

  // Writing to a name that exists in another case replaces that file.
  ch.open(1, "out.gam", OpenMode::Output);
  ch.writeLine(1, "again");
  ch.close(1);
  EXPECT_EQ(t.fs().readFile("/work/OUT.GAM"), "again\r\n");
  EXPECT_FALSE(t.fs().exists("/work/out.gam"));

  ch.open(1, "OUT.GAM", OpenMode::Append);
  ch.writeLine(1, "more");
  ch.closeAll();
  EXPECT_EQ(t.fs().readFile("/work/OUT.GAM"), "again\r\nmore\r\n");
}

TEST_F(ChannelsTest, OpenFailures) {
  t.fs().replaceFile("/work/ro.gam", "x");
  t.fs().setReadOnly("/work/ro.gam", true);
  EXPECT_EQ(ErrorCodeOf([&] { ch.open(1, "missing.gam", OpenMode::Input); }), kErrorFileNotFound);
  EXPECT_EQ(ErrorCodeOf([&] { ch.open(1, "nodir/x.gam", OpenMode::Output); }), kErrorPathNotFound);
  EXPECT_EQ(ErrorCodeOf([&] { ch.open(1, "ro.gam", OpenMode::Output); }), kErrorNoAccess);
  EXPECT_EQ(ErrorCodeOf([&] { ch.writeLine(4, "x"); }), kErrorBadFileName);
  EXPECT_FALSE(ch.isOpen(1));
  ch.open(1, "ro.gam", OpenMode::Input);
  EXPECT_EQ(ErrorCodeOf([&] { ch.open(1, "ro.gam", OpenMode::Input); }), kErrorFileAlreadyOpen);
}

TEST_F(ChannelsTest, FailedWriteKeepsOldFileAndClosesTheChannel) {
  t.fs().replaceFile("/work/g.gam", "old");
  ch.open(1, "g.gam", OpenMode::Output);
  ch.writeLine(1, "new");
  t.fs().failWrites(kErrorDiskFull);
  EXPECT_EQ(ErrorCodeOf([&] { ch.close(1); }), kErrorDiskFull);
  EXPECT_FALSE(ch.isOpen(1));
  ch.closeIfOpen(1);
  EXPECT_EQ(t.fs().readFile("/work/g.gam"), "old");
}

TEST_F(ChannelsTest, ScreenAndPrinterChannels) {
  ch.open(2, "SCRN:", OpenMode::Output);
  ch.open(3, "lpt1:", OpenMode::Output);
  t.pc.screen().locate(5, 1);
  ch.writeLine(2, "on screen");
  ch.write(2, "next");
  EXPECT_EQ(t.text(5, 1, 9), "on screen");
  EXPECT_EQ(t.text(6, 1, 4), "next");
  ch.writeLine(3, "to paper");
  ch.writeNumberLine(3, 7);
  EXPECT_EQ(t.printed(), "");
  t.pc.printer().flush();
  EXPECT_EQ(t.printed(), "to paper\r\n 7 \r\n");
}

// A failure abandons what was being written: the old file stays, even on a full disk.
TEST_F(ChannelsTest, AbandonedOutputLeavesTheOldFile) {
  t.fs().replaceFile("/work/REPORT.PRT", "old\r\n");
  ch.open(1, "report.prt", OpenMode::Output);
  ch.writeLine(1, "half a report");
  t.fs().failWrites(kErrorDiskFull);
  ch.abandon(1);
  ch.abandon(1);  // not open: nothing happens
  EXPECT_FALSE(ch.isOpen(1));
  t.fs().failWrites(0);
  EXPECT_EQ(t.fs().readFile("/work/REPORT.PRT"), "old\r\n");
}

}  // namespace
}  // namespace mdx
