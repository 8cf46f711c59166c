/*
 * Builds the bytes of a settings file, four text lines and seven numbers, for tests to plant
 * before a run or compare with what the program wrote.
 */
#pragma once
// Settings files for the whole-program tests.

#include <array>
#include <string>

namespace mdx::test {

inline std::string SettingsBytes(const std::string& directory, const std::string& owner,
                                 const std::string& mode, const std::string& translation,
                                 const std::array<int, 7>& palette = {0, 4, 1, 63, 0, 3, 6}) {
  std::string bytes = directory + "\r\n" + owner + "\r\n" + mode + "\r\n" + translation + "\r\n";
  // A space stands on both sides, so 63 becomes " 63 " before its line end.
  for (int colour : palette) bytes += " " + std::to_string(colour) + " \r\n";
  return bytes;
}

inline const std::string kHeader = "MARDOVEX Version 6.00  \u00ab Move # 0 \u00bb  ";

}  // namespace mdx::test
