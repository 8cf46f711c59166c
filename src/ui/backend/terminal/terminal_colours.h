#pragma once
// How the PC's colours show on a terminal: the EGA colour (0-63) a palette entry names, as
// red, green and blue, and the nearest colour of a 256- or 16-colour terminal.

#include <string>
#include <string_view>

#include "ui/pc/ega_colour.h"

namespace mdx {

// The xterm 256-colour index (from the 6 x 6 x 6 cube or the grey ramp, never the 16
// theme-dependent colours) nearest to the EGA colour.
int Nearest256(int egaColour);

// The nearest of the 16 ANSI colours (0-7 normal, 8-15 bright; ANSI order, red = 1).
int NearestAnsi16(int egaColour);

// A terminal that says it has direct colour (COLORTERM truecolor or 24bit) is driven
// through the "-direct" terminal description of its family ("xterm-256color" ->
// "xterm-direct"). Returns "" when there is none to try.
std::string DirectColourTerminal(std::string_view term, std::string_view colorterm);

}  // namespace mdx
