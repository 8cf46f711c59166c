// The packager's build: plain CMake configures the program on a machine without the test
// tools (GoogleTest, the X11 headers of the window tests).
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

TEST(PackagerBuild, ConfiguresWithoutTheTestTools) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("mdx-packager-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  const std::string command = "cmake -S '" MDX_SOURCE_DIR "' -B '" + dir.string() +
                              "' -DCMAKE_BUILD_TYPE=Release"
                              " -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON"
                              " -DCMAKE_DISABLE_FIND_PACKAGE_X11=ON >'" +
                              dir.string() + ".log' 2>&1";
  const int status = std::system(command.c_str());
  const bool programTarget = std::filesystem::exists(dir / "src");
  const bool testTree = std::filesystem::exists(dir / "tests");
  std::stringstream log;
  log << std::ifstream(dir.string() + ".log").rdbuf();
  std::filesystem::remove_all(dir);
  std::filesystem::remove(dir.string() + ".log");
  EXPECT_EQ(status, 0) << log.str();
  EXPECT_TRUE(programTarget);
  EXPECT_FALSE(testTree);
}

}  // namespace
