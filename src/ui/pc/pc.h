#pragma once
// The emulated PC: one object owning everything the old program got from the machine.
// Program code reaches the screen, keyboard, mouse, sound, clock and files only through
// this; a Backend shows it and feeds it input.

#include <array>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>

#include "ui/pc/backend.h"
#include "ui/pc/channels.h"
#include "ui/pc/dos.h"
#include "ui/pc/file_system.h"
#include "ui/pc/graphics.h"
#include "ui/pc/keyboard.h"
#include "ui/pc/mouse.h"
#include "ui/pc/printer.h"
#include "ui/pc/text_screen.h"
#include "ui/pc/video_mode.h"

namespace mdx {

struct PcOptions {
  bool mouse = true;                           // false: no mouse driver (--no-mouse)
  std::string printer = "|lp";                 // MARDOVEX_PRINTER
  int printerTimeoutMs = kPrinterTimeoutMs;    // a print command's time to take a job and exit
  PrintFormat printFormat = PrintFormat::Raw;  // MARDOVEX_PRINT_FORMAT, as ChoosePrinter says
  JobRenderer printRenderer{};                 // makes the text and PDF forms of a job
  std::string printPdfDestination{};           // ChoosePrinter's pdfDestination, when not ""
  PdfCheck printPdfProblem{};                  // asked at the first job when there is one
  std::string soundLog;                        // --sound-log FILE, "" for none
};

// The sound log could not be opened or written; the text names the file and the reason.
class SoundLogError : public std::runtime_error {
 public:
  SoundLogError(const std::string& path, int err);
};

class Pc {
 public:
  // Throws SoundLogError when the sound log of the options cannot be opened.
  Pc(Backend& backend, std::unique_ptr<FileSystem> fs, PcOptions options = {});
  ~Pc();
  Pc(const Pc&) = delete;
  Pc& operator=(const Pc&) = delete;

  TextScreen& screen() { return screen_; }
  const TextScreen& screen() const { return screen_; }
  // The pixels of the graphics modes (none in the text modes).
  Graphics& graphics() { return graphics_; }
  const Graphics& graphics() const { return graphics_; }
  Keyboard& keyboard() { return keyboard_; }
  Mouse& mouse() { return mouse_; }
  const Mouse& mouse() const { return mouse_; }
  Dos& dos() { return dos_; }
  Channels& channels() { return channels_; }
  Printer& printer() { return printer_; }
  const Printer& printer() const { return printer_; }
  FileSystem& fileSystem() { return *fs_; }

  // Input. waitInput blocks (showing the screen first) until a key is buffered or a mouse
  // press count is non-zero; it throws InputExhausted when none will come. lookInput never
  // blocks: it lets the backend deliver what is pending.
  void waitInput();
  void lookInput();
  // Blocks until any input event at all (a key, a press, a release or a move) arrives;
  // used where the program follows the pointer while it waits.
  void waitAnyEvent();
  // A key is buffered or a press count is non-zero.
  bool inputPending() const;

  // Drops what a person typed or clicked while the program was busy (a print job being
  // sent), so that it cannot answer a question not yet shown. Nothing for a key script.
  void discardTypeAhead();

  // Shows the screen, lets up to the given time pass unless input arrives, and delivers
  // what is pending; never throws InputExhausted.
  void waitFor(int milliseconds);

  // Shows the model now (before a delay, at exit).
  void present();

  // Video mode. setVideoMode fails with 5 when the backend cannot show the mode.
  int videoMode() const { return videoMode_; }
  void setVideoMode(int mode);
  int textColumns() const { return 80; }

  // Palette: attribute 0..15 -> EGA colour 0..63 (the default EGA palette at start).
  int paletteEntry(int attribute) const { return palette_[static_cast<size_t>(attribute & 15)]; }
  void setPaletteEntry(int attribute, int egaColour);
  void resetPalette();

  // Sound and time (logged to the sound log when one is set).
  void beep();
  void tone(int frequency, int ticks);
  void delaySeconds(int seconds);
  // Closes the sound log; "" when every line reached it, else what went wrong (the first
  // failed write, or the close).
  std::string closeSoundLog();

  // The DOS Shell entry: the backend steps aside for the user's shell.
  void runShell();

  Backend& backend() { return backend_; }

 private:
  void logSound(const std::string& line);

  Backend& backend_;
  std::unique_ptr<FileSystem> fs_;
  TextScreen screen_;
  Graphics graphics_;
  Keyboard keyboard_;
  Mouse mouse_;
  Dos dos_;
  Printer printer_;
  Channels channels_;
  int videoMode_ = kModeText;
  std::array<int, 16> palette_{};
  std::FILE* soundLog_ = nullptr;
  std::string soundLogPath_;
  int soundLogErrno_ = 0;  // of the first write that failed
};

// The default EGA palette: 0..5 as they are, 6 -> 20, 7, then 8..15 -> 56..63.
int DefaultEgaColour(int attribute);

}  // namespace mdx
