#pragma once
// Utility > ASCII Cvt: marked-up game text into game files, one file a game, named from a
// four-character base name and a running number (ASC----1.GAM, ...), in the directory of
// the input. The game in memory is not touched.

#include <string>
#include <string_view>

#include "game/session.h"
#include "import/import_values.h"
#include "ui/pc/pc.h"
#include "ui/ui_context.h"

namespace mdx {

// The whole conversion: the picker for the input (starting from the remembered values,
// which take the picked file), the base name and the starting file number, then every
// game of the file, and a summary of the games written and not written that waits for a
// key. Escape in the picker or either field returns at once with nothing written. No file
// is replaced: a game whose name is taken (the input's included) goes to the next free
// number. File errors end the conversion through the error handling; the games written so
// far stay.
void ConvertAsciiFile(const Ui& ui, ImportValues& values);

// The starting file number a typed field gives: a whole number 1 to 9999 (blanks around it
// allowed), an empty field 1; 0 for anything else.
int ParseStartingFileNumber(std::string_view field);

}  // namespace mdx
