// mardovex search and tree as a user runs them, on the machine's file system: the cache
// beside the games, and a game changed in place just after the cache was written.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "support/program_run.h"

namespace mdx::test {
namespace {

const char* kSettings = "games/\r\nAnna\r\nMonochrome\r\nNone\r\n 0 \r\n";
const char* kGames =
    "[White \"Anna\"]\n[Black \"Smith\"]\n[Result \"1-0\"]\n\n1. e4 e5 2. Nf3 Nc6 1-0\n\n"
    "[White \"Jones\"]\n[Black \"Anna\"]\n[Result \"1/2-1/2\"]\n\n1. e4 c5 1/2-1/2\n";
const char* kAfterE4 = "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1";

// Rewrites a file in place (the same file, not a new one put over it), as an editor that
// writes over its file does.
void Overwrite(const std::filesystem::path& path, const std::string& from, const std::string& to) {
  std::string bytes;
  {
    std::ifstream in(path, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), {});
  }
  const size_t at = bytes.find(from);
  ASSERT_NE(at, std::string::npos);
  bytes.replace(at, from.size(), to);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

TEST(PositionProgram, TheCacheIsKeptRightOnDisk) {
  ProgramRun run;
  EXPECT_EQ(run.runRaw({"--help"}), 0);
  for (const char* command : {"mardovex search (--fen", "mardovex tree (--fen"})
    EXPECT_NE(run.stdoutText().find(command), std::string::npos) << command;
  run.writeFile("mardovex.dat", kSettings);
  std::filesystem::create_directory(run.dir() / "games");
  run.writeFile("in.pgn", kGames);
  ASSERT_EQ(run.runRaw({"import", "in.pgn"}), 0) << run.stderrText();

  EXPECT_EQ(run.runRaw({"tree", "--fen", kAfterE4}), 0) << run.stderrText();
  EXPECT_EQ(run.stdoutText(), "c5\t1\t0\t1\t0\t50.0%\ne5\t1\t0\t0\t1\t0.0%\n");
  ASSERT_TRUE(run.exists("games/.mardovex-positions"));
  EXPECT_EQ(run.readFile("games/.mardovex-positions").substr(0, 8), "MDXPOSNS");

  // The same size, the same file, within the same second as the cache: still seen.
  Overwrite(run.dir() / "games/Jone----.GAM", "c5", "c6");
  EXPECT_EQ(run.runRaw({"tree", "--fen", kAfterE4}), 0);
  EXPECT_EQ(run.stdoutText(), "c6\t1\t0\t1\t0\t50.0%\ne5\t1\t0\t0\t1\t0.0%\n");

  // A damaged cache is built again, and the answer does not change.
  run.writeFile("games/.mardovex-positions", "MDXPOSNS and then nothing a cache holds");
  EXPECT_EQ(run.runRaw({"search", "--fen", kAfterE4}), 0);
  EXPECT_EQ(run.stdoutText(),
            "games/Jone----.GAM\t1\tJones - Anna, ????.??.??, 1/2-1/2\n"
            "games/Smit----.GAM\t1\tAnna - Smith, ????.??.??, 1-0\n");
  EXPECT_GT(run.readFile("games/.mardovex-positions").size(), 100u);

  EXPECT_EQ(run.runRaw({"search", "--fen", kAfterE4, "-o", "/dev/null"}), 0) << run.stderrText();
  EXPECT_EQ(run.runRaw({"search", "--fen", kAfterE4, "-o", "/dev/full"}), 2);
  EXPECT_NE(run.stderrText().find("cannot write /dev/full"), std::string::npos);

  // Deleting it loses nothing.
  std::filesystem::remove(run.dir() / "games/.mardovex-positions");
  EXPECT_EQ(run.runRaw({"search", "--game", "games/Smit----.GAM", "--ply", "1"}), 0);
  EXPECT_NE(run.stdoutText().find("games/Smit----.GAM\t1\t"), std::string::npos);
}

}  // namespace
}  // namespace mdx::test
