#pragma once
// Leaving the program: the Yes/No question and the farewell frame.

#include <string>

#include "ui/pc/pc.h"
#include "ui/ui_context.h"

namespace mdx {

inline constexpr char kTitle[] = "MARDOVEX Version 6.00";
inline constexpr char kCredit[] = " - the Mardovex team, 1991";

// Asks " Exit " + title with the Yes/No dialog at the cursor. On No returns false. On Yes
// switches to the text mode, clears the screen, draws the farewell frame on rows 10-12
// with "Thank you for using " + title + credit, leaves the cursor at row 25, column 1 and
// returns true: the program ends.
bool GOODBYE2(const Ui& ui, const std::string& title, const std::string& credit);

// The farewell of a confirmed exit alone (what GOODBYE2 shows after Yes).
void Farewell(Pc& pc, const std::string& title, const std::string& credit);

}  // namespace mdx
