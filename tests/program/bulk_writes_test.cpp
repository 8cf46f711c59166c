// Utility > ASCII Cvt writes its games as bulk writes: each file replaced whole, and one
// sync of the file system and of the directory at the end instead of one a file. Seen in
// the system calls (strace).

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/program_run.h"

namespace mdx::test {
namespace {

size_t Count(const std::string& text, const std::string& word) {
  size_t n = 0;
  for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) ++n;
  return n;
}

TEST(BulkWrites, AsciiConversionSyncsOnceAtTheEnd) {
  if (std::system("strace -o /dev/null true >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "strace cannot trace here";
  ProgramRun run;
  run.writeDefaultSettings();
  std::string games;
  for (int i = 0; i < 3; ++i) games += "BG\r\nBH\r\nClub\r\nEH\r\n1.e4 e5\r\nEG\r\n";
  run.writeFile("Extract.DAT", games);
  run.writeFile("keys", "UA<CR><CR><CR>");
  // The leak checker of a sanitized build does not run under a tracer.
  const std::string command =
      "cd '" + run.dir().string() +
      "' && MARDOVEX_PRINTER=./printer ASAN_OPTIONS=detect_leaks=0 strace -f -e " +
      "trace=fsync,fdatasync,syncfs -o trace.txt '" MDX_BINARY "' --headless -s keys " +
      ">/dev/null 2>&1";
  std::system(command.c_str());  // the run ends with the script (status 3)
  const std::string calls = run.readFile("trace.txt");
  EXPECT_EQ(Count(calls, " syncfs("), 1u) << calls;
  EXPECT_EQ(Count(calls, " fsync("), 1u) << calls;  // the directory
  EXPECT_EQ(Count(calls, " fdatasync("), 0u) << calls;
  for (const char* name : {"ASC----1.GAM", "ASC----2.GAM", "ASC----3.GAM"})
    EXPECT_TRUE(run.exists(name)) << name;
}

}  // namespace
}  // namespace mdx::test
