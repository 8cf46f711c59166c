#pragma once
// What Utility > Board DB remembers for the program run (empty until first used).

#include <string>

namespace mdx {

// The directory, name pattern and extension of the games searched.
struct BoardDbMemory {
  std::string directory, pattern, extension;
};

}  // namespace mdx
