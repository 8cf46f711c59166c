#pragma once
// The one report every recovery shows: the message of the error code in the message area,
// in the report colours of the display mode, then " Press any key to continue".

#include <string>

#include "game/session.h"
#include "ui/pc/error.h"
#include "ui/pc/pc.h"
#include "ui/ui_context.h"

namespace mdx {

// The message of an error code (SYSRPT). A code without a message of its own gives
// "Error #", the code as a number text, " at line # " and the location as a number text.
std::string ErrorMessage(int code, int location);

// Closes channel 1, clears the message area, prints the message in the report colours of
// the mode and waits for a key. A detail (the path of the file whose reading failed) is
// shown on the row below the message, in the message colours.
void ErrorReport(const Ui& ui, const PcError& error, std::string_view detail = {});

// The detail of a failure tied to a file: its path as shown, and the note when it has one;
// "" for any other failure.
std::string FileErrorDetail(const PcError& error);

}  // namespace mdx
