#pragma once
// Key and mouse input primitives and the program's small input routines built on them.
// Every wait blocks in the backend (an idle program sleeps); a "poll" only looks.

#include <optional>
#include <string>
#include <string_view>

#include "ui/pc/keys.h"
#include "ui/pc/pc.h"
#include "ui/ui_context.h"

namespace mdx {

// A key (character 0 and scan 0 when none) or the button presses counted since the last read.
struct KeyMouse : KeyEvent {
  int leftPresses = 0;
  int rightPresses = 0;
  bool click() const { return leftPresses != 0 || rightPresses != 0; }
};

struct MousePosition {
  int x = 0;
  int y = 0;
};

struct MouseButtons {
  int left = 0;  // 1 while held down
  int right = 0;
};

struct VideoModeInfo {
  int mode = 3;
  int columns = 80;
  int page = 0;
};

// Platform operations.
// The key waiting, if any. Never waits.
std::optional<KeyEvent> ReadKey(Pc& pc);
// Waits for one key. No mouse.
KeyEvent WaitKey(Pc& pc);
// Never waits. Reads (and so resets) the press counts when the mouse flag is non-zero.
KeyMouse PollKeyMouse(const Ui& ui);
// Waits for a key, or with the mouse flag non-zero a press of either button.
KeyMouse WaitKeyMouse(const Ui& ui);
// Blocks until a key is buffered or, with the mouse flag non-zero, a press is counted.
// Without the mouse flag a press is dropped: a click while only a key is awaited does
// nothing, then or later.
void AwaitKeyMouse(const Ui& ui);
void ShowMouse(Pc& pc);
void HideMouse(Pc& pc);
MousePosition GetMousePosition(Pc& pc);
MouseButtons GetMouseButtons(Pc& pc);
int ResetMouse(Pc& pc);
VideoModeInfo GetVideoMode(Pc& pc);
int ReadScreenChar(Pc& pc, int row, int col);

// Program routines.
// Converts a mouse position to the text cell under it, in place: y becomes the row, x the
// column (both from 1), by the video mode in force.
void MMTEXT(Pc& pc, int& yRow, int& xCol);
// The text cell under the mouse pointer, as {row, column}.
struct TextCell {
  int row = 0;
  int col = 0;
};
TextCell MouseCell(Pc& pc);
// The key string of a key: one character, or character 0 and the extended code.
std::string KeyString(const KeyEvent& key);
// Waits for one key; returns its key string (one or two characters). No mouse.
std::string ONEKEY(Pc& pc);
// Waits for a key or a click; returns one character (for a click the one shown under the
// pointer, a blank over an empty cell; for an extended key character 0).
std::string ONEKEY2(const Ui& ui);
// " Press any key to continue" at the cursor, then ONEKEY.
std::string PAUSE(Pc& pc);
// "Press any key " ["or click a mouse button "] "to continue" at the cursor, then ONEKEY2.
std::string PAUSE2(const Ui& ui);
// Types a text at the cursor, ended by Enter; text holds "" or the first key already read.
void GETSTR(Pc& pc, std::string& text);

}  // namespace mdx
