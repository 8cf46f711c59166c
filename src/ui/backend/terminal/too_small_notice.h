#pragma once
// What the terminal shows instead of the PC screen while the window is smaller than it.

#include <string>
#include <vector>

namespace mdx {

// The notice for a window of the given size, wrapped to its width: the size needed comes
// first, and a size ("80 x 25") is never split across lines unless the width is narrower
// than the size itself.
std::vector<std::string> TooSmallNotice(int columns, int rows);

}  // namespace mdx
