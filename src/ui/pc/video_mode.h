#pragma once
// Video modes as the old BIOS numbered them.

namespace mdx {

inline constexpr int kModeText = 3;  // 80 x 25 colour text
inline constexpr int kModeCga = 6;   // 640 x 200, two colours, 8 x 8 cells
inline constexpr int kModeEga = 16;  // 640 x 350, 16 attributes, 8 x 14 cells

}  // namespace mdx
