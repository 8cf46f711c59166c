// The terminal's control strings as the painter sends them: without the padding delays of
// old descriptions, which would reach the screen as text.

#include "ui/backend/terminal/terminfo_query.h"

#include <gtest/gtest.h>
#include <unistd.h>

#define NCURSES_NOMACROS
#include <curses.h>
#include <term.h>

namespace mdx {
namespace {

TEST(TerminfoQuery, PaddingNeverReachesTheTerminal) {
  int status = 0;
  TERMINAL* saved = cur_term;
  if (setupterm("vt100", STDOUT_FILENO, &status) != OK) GTEST_SKIP() << "no vt100 description";
  // vt100 pads its cursor moves and attribute changes ("\E[%i%p1%d;%p2%dH$<5>").
  EXPECT_EQ(FilledCapability("cup", 4, 9), "\033[5;10H");
  EXPECT_EQ(TerminalCapability("sgr0"), "\033[m\017");
  EXPECT_EQ(TerminalCapability("bold"), "\033[1m");
  del_curterm(cur_term);
  set_curterm(saved);
}

}  // namespace
}  // namespace mdx
