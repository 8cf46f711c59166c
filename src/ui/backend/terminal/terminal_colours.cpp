/*
 * Turns an EGA colour into a terminal palette index and builds the name of a direct-colour
 * terminal description. Both colour searches take the wanted colour from EgaRgb and try their
 * candidates one by one, keeping the one with the smallest squared RGB distance. No state is kept
 * between calls.
 */
#include "ui/backend/terminal/terminal_colours.h"

#include <array>
#include <limits>

namespace mdx {

namespace {

int Distance(Rgb a, Rgb b) {
  const int dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b;
  return dr * dr + dg * dg + db * db;
}

// The 16 colours of the PC's standard text palette in PC order (blue = 1); the ANSI order
// swaps the red and blue bits.
constexpr std::array<Rgb, 16> kPcColours = {{
    {0, 0, 0},
    {0, 0, 170},
    {0, 170, 0},
    {0, 170, 170},
    {170, 0, 0},
    {170, 0, 170},
    {170, 85, 0},
    {170, 170, 170},
    {85, 85, 85},
    {85, 85, 255},
    {85, 255, 85},
    {85, 255, 255},
    {255, 85, 85},
    {255, 85, 255},
    {255, 255, 85},
    {255, 255, 255},
}};

constexpr std::array<int, 6> kCubeLevels = {0, 95, 135, 175, 215, 255};

}  // namespace

// The strict comparison keeps the earlier candidate on a tie, so the cube wins over the grey ramp.
// A wanted 85, 85, 85 is 300 away from cube level 95 but 27 away from grey 88 (i = 8), which gives
// index 240.
int Nearest256(int egaColour) {
  const Rgb want = EgaRgb(egaColour);
  int best = 16;
  int bestDistance = std::numeric_limits<int>::max();
  const auto consider = [&](int index, Rgb rgb) {
    const int d = Distance(want, rgb);
    if (d < bestDistance) {
      bestDistance = d;
      best = index;
    }
  };
  for (int r = 0; r < 6; ++r) {
    for (int g = 0; g < 6; ++g) {
      for (int b = 0; b < 6; ++b) {
        consider(16 + 36 * r + 6 * g + b,
                 Rgb{static_cast<uint8_t>(kCubeLevels[r]), static_cast<uint8_t>(kCubeLevels[g]),
                     static_cast<uint8_t>(kCubeLevels[b])});
      }
    }
  }
  for (int i = 0; i < 24; ++i) {
    const auto level = static_cast<uint8_t>(8 + 10 * i);
    consider(232 + i, Rgb{level, level, level});
  }
  return best;
}

int NearestAnsi16(int egaColour) {
  const Rgb want = EgaRgb(egaColour);
  int best = 0;
  for (int i = 1; i < 16; ++i) {
    if (Distance(want, kPcColours[i]) < Distance(want, kPcColours[best])) best = i;
  }
  // PC order to ANSI order: swap the blue (1) and red (4) bits.
  return (best & 8) | ((best & 1) << 2) | (best & 2) | ((best & 4) >> 2);
}

// Only the name is built here. A name without a hyphen is kept whole, because substr then runs to
// its end.
std::string DirectColourTerminal(std::string_view term, std::string_view colorterm) {
  if (colorterm != "truecolor" && colorterm != "24bit") return "";
  if (term.empty() || term.find("direct") != std::string_view::npos) return "";
  return std::string(term.substr(0, term.find('-'))) + "-direct";
}

}  // namespace mdx
