#pragma once
// The screens around the game file: reading a game into memory with its message and
// redraw, File > Open (picker, search for the first matching file) and File > Save
// (proposed name, picker, "-" padding). The file format itself is the game layer's.
//
// The game in memory and its identity (directory, name, path) change together and only
// when the whole file was read or written: a cancel, a name that matches nothing or an
// error leaves all of them as they were. Errors leave as PcError for the caller's recovery.

#include <string>

#include "files/picker_memory.h"
#include "game/session.h"
#include "ui/pc/pc.h"
#include "ui/ui_context.h"

namespace mdx {

// " Reading " + path in the message area, the file read into a fresh record that becomes
// the game in memory, then the board and the score frame redrawn and the message area
// cleared. The caller sets the game's name and path.
void ReadGameOnScreen(Pc& pc, GameContext& ctx, const Settings& settings, const std::string& path);

// File > Open: the game picker (skipped while picker.skipPicker is set; the current name
// is then the pattern), and the game read: a file chosen in the list by its exact name, a
// typed name as the first ".GAM" file it matches. No match: " File/path not found! " at
// row 25 and a pause. A picker that gives nothing back (Escape anywhere in it, no match in
// its list) reads nothing.
void OpenGame(const Ui& ui, GameContext& ctx, Settings& settings, const PickerMemory& picker);

// File > Save: the proposed name (DefaultGameName) offered in the picker (skipped while
// picker.skipPicker is set), where the one file F1 finds is shown before it is taken. A
// file chosen in the list is replaced as it is spelled; a typed or accepted name is
// padded with "-" to 8 characters and written with ".GAM" (back to the file the game came
// from when that is the same name). A picker that gives nothing back writes nothing.
// Afterwards the game's name is the one written.
void SaveGame(const Ui& ui, GameContext& ctx, Settings& settings, const PickerMemory& picker);

}  // namespace mdx
