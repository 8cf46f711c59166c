#pragma once
// What the file pickers remember for the program run.

#include <string>

namespace mdx {

// The File menu's listing pattern, and whether the picker is skipped.
struct PickerMemory {
  std::string listingPattern = "*";
  int skipPicker = 0;  // 1 when the right button was held as a File menu choice was made
};

}  // namespace mdx
