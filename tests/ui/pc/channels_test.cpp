/*
 * Drives numbered channels on a scripted machine and compares what reaches the disk, the screen
 * and the printer. Output to a file is held back until close or closeAll, so a failed close or an
 * abandon leaves the old file as it was. A failed open, a failed close and an abandon each leave
 * the channel free for the next open. Error cases run inside ErrorCodeOf, which gives the raised
 * error as a number to compare.
 */
#include "ui/pc/channels.h"

#include <gtest/gtest.h>

#include "support/error_code.h"
#include "ui/backend/headless/scripted_pc.h"
#include "ui/pc/error.h"

namespace mdx {
namespace {

using test::ErrorCodeOf;

class ChannelsTest : public ::testing::Test {
 protected:
  ScriptedPc t{""};
  // Refers into t, so t must stay declared above it: members are initialised in declaration order.
  Channels& ch = t.pc.channels();
};

TEST_F(ChannelsTest, ReadsTextAndNumberLinesWithEitherLineEnd) {
  t.fs().replaceFile("/work/IN.GAM", "Tournament\r\n 3 \r\n-3 \nlast\n 12,x\r\n  7\n");
  ch.open(1, "in.gam", OpenMode::Input);
  EXPECT_EQ(ch.readLine(1), "Tournament");
  EXPECT_EQ(ch.readNumber(1), 3);
  EXPECT_EQ(ch.readNumber(1), -3);
  EXPECT_EQ(ch.readLine(1), "last");
  // The number ends at the comma and the rest of the line goes with it, so the next read gives 7
  // and not a mismatch on the x.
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
  // A comma may follow a number but a letter may not: "3x" fails as a whole instead of giving 3.
  // The channel stays open after the mismatch, so the close in each round succeeds.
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
  // A positive number gets a space in place of its sign and both get one behind: 3 becomes " 3 "
  // and -3 becomes "-3 ".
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
  // closeAll must write out held text just as close does, or the appended line would be lost.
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
  // The failed opens above must not leave channel 1 taken, or the open that follows would fail
  // too.
  EXPECT_FALSE(ch.isOpen(1));
  ch.open(1, "ro.gam", OpenMode::Input);
  EXPECT_EQ(ErrorCodeOf([&] { ch.open(1, "ro.gam", OpenMode::Input); }), kErrorFileAlreadyOpen);
}

TEST_F(ChannelsTest, FailedWriteKeepsOldFileAndClosesTheChannel) {
  t.fs().replaceFile("/work/g.gam", "old");
  ch.open(1, "g.gam", OpenMode::Output);
  ch.writeLine(1, "new");
  // Set after writeLine without harm to it: the text is only held in memory and first meets the
  // disk in close.
  t.fs().failWrites(kErrorDiskFull);
  EXPECT_EQ(ErrorCodeOf([&] { ch.close(1); }), kErrorDiskFull);
  EXPECT_FALSE(ch.isOpen(1));
  // Accepts a closed channel, where close would raise kErrorBadFileName.
  ch.closeIfOpen(1);
  EXPECT_EQ(t.fs().readFile("/work/g.gam"), "old");
}

TEST_F(ChannelsTest, ScreenAndPrinterChannels) {
  ch.open(2, "SCRN:", OpenMode::Output);
  ch.open(3, "lpt1:", OpenMode::Output);
  t.pc.screen().locate(5, 1);
  ch.writeLine(2, "on screen");
  // The line end written before moved the cursor from row 5 to column 1 of row 6, where this text
  // starts.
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

// Tabs and print zones by each channel's own column: the screen's cursor, the printer's
// and a file's bytes since the last line end, where the printer's control sequences take
// no room.
TEST_F(ChannelsTest, TabsAndZonesKeepEachChannelsColumn) {
  ch.open(1, "Z.PRT", OpenMode::Output);
  ch.open(2, "SCRN:", OpenMode::Output);
  ch.open(3, "LPT1:", OpenMode::Output);
  t.pc.screen().locate(20, 1);
  // The length is given because the last byte is zero, which a plain C string would drop. Of the 7
  // bytes only the K prints, so "ab" and this string together end at column 4.
  const std::string underlined = std::string("\x1b-\x01K\x1b-\0", 7);
  for (int channel : {1, 2, 3}) {
    ch.write(channel, channel == 2 ? "abK" : "ab" + underlined);
    ch.nextZone(channel);                     // from 4 to 15
    ch.write(channel, std::string(13, 'c'));  // to column 28
    ch.nextZone(channel);                     // to 29
    ch.write(channel, "d");
    ch.nextZone(channel);  // from 30 to 43
    ch.tab(channel, 50);
    ch.write(channel, std::string(21, 'e'));  // to column 71
    // Zones start 14 columns apart (15, 29, 43), so from 71 the next would be 85; the line ends
    // instead.
    ch.nextZone(channel);                     // a new line
    ch.write(channel, "f");
    EXPECT_EQ(ch.column(channel), 2) << channel;
    ch.tab(channel, 1);  // past column 1: a new line
    ch.tab(channel, 4);
    ch.writeLine(channel, "g");
  }
  // The gaps follow from the columns: 11 spaces fill 4 to 14, one fills 28, and 20 fill 30 to 49
  // (13 up to the zone at 43, 7 more up to the tab at 50). The row is 70 characters long.
  const std::string first = "abK" + std::string(11, ' ') + std::string(13, 'c') + " d" +
                            std::string(20, ' ') + std::string(21, 'e');
  const std::string expected = "ab" + underlined + first.substr(3) + "\r\nf\r\n   g\r\n";
  ch.close(1);
  EXPECT_EQ(t.fs().readFile("/work/Z.PRT"), expected);
  t.pc.printer().flush();
  EXPECT_EQ(t.printed(), expected);
  EXPECT_EQ(t.text(20, 1, 70), first);
  EXPECT_EQ(t.text(21, 1, 1), "f");
  EXPECT_EQ(t.text(22, 1, 4), "   g");
}

}  // namespace
}  // namespace mdx
