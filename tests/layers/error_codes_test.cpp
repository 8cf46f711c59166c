// Errors are raised by the names of error_codes.h: no bare number is passed where a code is
// expected, and no other file gives a code a name of its own.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The code argument of a call that takes one: up to the first comma or parenthesis.
const std::regex kCodeArgument(R"(\b(RaiseError|PcError|failWrites)\(([^,()]*))");
const std::regex kNumber(R"((^|[^\w])\d)");
const std::regex kCodeName(R"(constexpr\s+int\s+(kError\w*)\s*=)");

// The places in text where a code is a bare number or named outside error_codes.h, one a
// line as "LINE: TEXT".
std::string Offences(const std::string& text, bool namesCodes) {
  std::string found;
  std::istringstream lines(text);
  std::string line;
  for (int n = 1; std::getline(lines, line); ++n) {
    bool bad = false;
    for (std::sregex_iterator it(line.begin(), line.end(), kCodeArgument), end; it != end; ++it)
      bad = bad || std::regex_search((*it)[2].str(), kNumber);
    bad = bad || (!namesCodes && std::regex_search(line, kCodeName));
    if (bad) found += std::to_string(n) + ": " + line + "\n";
  }
  return found;
}

TEST(ErrorCodes, FindsBareNumbersAndSecondNames) {
  EXPECT_EQ(Offences("  if (x) RaiseError(53);\n", false), "1:   if (x) RaiseError(53);\n");
  EXPECT_NE(Offences("RaiseError(found ? 53 : 76, line);", false), "");
  EXPECT_NE(Offences("return PcError(9);", false), "");
  EXPECT_NE(Offences("fs.failWrites( 61);", false), "");
  EXPECT_NE(Offences("constexpr int kErrorSubscript = 9;", false), "");
  EXPECT_EQ(Offences("constexpr int kErrorSubscript = 9;", true), "");
  EXPECT_EQ(Offences("RaiseError(kErrorTypeMismatch, 12);\n"
                     "RaiseError(ErrorCodeFromErrno(errno));\n"
                     "throw PcError(error.code(), error.location());\n"
                     "RaiseError(kError6Bad);\n",
                     false),
            "");
}

TEST(ErrorCodes, RaisedByNameOnly) {
  const fs::path src = fs::path(MDX_SOURCE_DIR) / "src";
  int files = 0;
  for (const auto& entry : fs::recursive_directory_iterator(src)) {
    const auto ext = entry.path().extension();
    if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
    ++files;
    const std::string rel = fs::relative(entry.path(), src).generic_string();
    EXPECT_EQ(Offences(ReadFile(entry.path()), rel == "ui/pc/error_codes.h"), "") << rel;
  }
  EXPECT_GT(files, 0);
}

}  // namespace
