#pragma once
// The few terminfo questions the terminal backend asks, kept apart because the terminfo
// header defines macros that clash with ordinary names.

#include <string>

namespace mdx {

// Whether a terminal description of that name exists (asked quietly, nothing printed).
bool TerminalDescriptionExists(const std::string& name);

// Whether the terminal of that name can move the cursor to a given cell (asked quietly).
bool TerminalCanPlaceCursor(const std::string& name);

// A string capability of the current terminal ("sgr0", "rmcup"), "" when it has none.
std::string TerminalCapability(const char* name);

// A parametrised capability of the current terminal filled in; "" when it lacks it.
std::string FilledCapability(const char* name, int first, int second = 0);

// Whether the current terminal has the boolean capability.
bool TerminalFlag(const char* name);

}  // namespace mdx
