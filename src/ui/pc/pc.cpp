/*
 * Joins the emulated devices to a Backend that shows them and feeds them input. Waiting calls
 * present the screen first, then let the backend deliver events into the keyboard and mouse, whose
 * buffers decide whether the wait is over. Mode changes keep the graphics, the text screen and the
 * palette in step. Sounds are written to the optional log before the backend plays them, and the
 * first log error is kept until closeSoundLog reports it.
 */
#include "ui/pc/pc.h"

#include <cerrno>
#include <cstring>

#include "ui/pc/error.h"

namespace mdx {

int DefaultEgaColour(int attribute) {
  // Any int wraps into 0..15, so 22 is treated as 6 and gives 20.
  attribute &= 15;
  if (attribute == 6) return 20;
  if (attribute >= 8) return attribute + 48;
  return attribute;
}

Pc::Pc(Backend& backend, std::unique_ptr<FileSystem> fs, PcOptions options)
    : backend_(backend),
      fs_(std::move(fs)),
      dos_(*fs_),
      printer_(options.printer, options.printerTimeoutMs, options.printFormat,
               std::move(options.printRenderer)),
      channels_(dos_, screen_, printer_) {
  // Only stores the destination and the check; the check runs at the first job flushed.
  if (!options.printPdfDestination.empty())
    printer_.preferPdf(std::move(options.printPdfDestination), std::move(options.printPdfProblem));
  mouse_.setPresent(options.mouse, 2);
  resetPalette();
  if (!options.soundLog.empty()) {
    soundLogPath_ = options.soundLog;
    soundLog_ = std::fopen(options.soundLog.c_str(), "w");
    if (soundLog_ == nullptr) throw SoundLogError(soundLogPath_, errno);
  }
}

SoundLogError::SoundLogError(const std::string& path, int err)
    : std::runtime_error("cannot write the sound log " + path + ": " + std::strerror(err)) {}

Pc::~Pc() {
  if (soundLog_ != nullptr) std::fclose(soundLog_);
}

std::string Pc::closeSoundLog() {
  if (soundLog_ != nullptr) {
    if (std::fclose(soundLog_) != 0 && soundLogErrno_ == 0) soundLogErrno_ = errno;
    // Cleared so that the destructor does not close the file again and later sounds are not
    // logged. A second call returns the same answer.
    soundLog_ = nullptr;
  }
  if (soundLogErrno_ == 0) return "";
  return SoundLogError(soundLogPath_, soundLogErrno_).what();
}

bool Pc::inputPending() const { return !keyboard_.empty() || mouse_.pressesPending(); }

void Pc::waitInput() {
  // A delivery may bring only a move or a release, which leaves nothing pending, so the loop shows
  // the screen and waits again. waitAnyEvent returns after one delivery instead.
  while (!inputPending()) {
    present();
    if (!backend_.deliverInput(*this, true)) throw InputExhausted{};
  }
}

void Pc::lookInput() { backend_.deliverInput(*this, false); }

void Pc::discardTypeAhead() {
  if (!backend_.liveInput()) return;
  // Fetches what the backend still holds first, or it would arrive after the clearing.
  backend_.deliverInput(*this, false);
  keyboard_.clear();
  mouse_.takeLeftPresses();
  mouse_.takeRightPresses();
}

void Pc::waitAnyEvent() {
  if (inputPending()) return;
  present();
  if (!backend_.deliverInput(*this, true)) throw InputExhausted{};
}

void Pc::waitFor(int milliseconds) {
  present();
  backend_.waitFor(*this, milliseconds);
}

void Pc::present() { backend_.present(*this); }

void Pc::setVideoMode(int mode) {
  if (!backend_.supportsVideoMode(mode)) RaiseError(kErrorIllegalFunctionCall);
  // Setting the current mode again keeps the screen and palette as they are.
  if (mode == videoMode_) return;
  // Changing the mode clears the screen and loads the default palette, as the BIOS did.
  videoMode_ = mode;
  // Must come before active() is asked, since the answer decides whether the screen gets an
  // observer.
  graphics_.setMode(mode);
  // Only a graphics screen draws the glyphs of the cells written; in a text mode the
  // screen writes its rows in one pass, without a call a cell.
  screen_.setObserver(graphics_.active() ? &graphics_ : nullptr);
  screen_.clearAll();
  resetPalette();
}

void Pc::setPaletteEntry(int attribute, int egaColour) {
  // Out-of-range attributes are refused here, whereas paletteEntry wraps them: reading 16 gives
  // entry 0.
  if (attribute < 0 || attribute > 15 || egaColour < 0 || egaColour > 63)
    RaiseError(kErrorIllegalFunctionCall);
  palette_[static_cast<size_t>(attribute)] = egaColour;
}

void Pc::resetPalette() {
  for (int a = 0; a < 16; ++a) palette_[static_cast<size_t>(a)] = DefaultEgaColour(a);
}

void Pc::beep() {
  logSound("beep");
  backend_.beep();
}

void Pc::tone(int frequency, int ticks) {
  logSound("tone " + std::to_string(frequency) + " " + std::to_string(ticks));
  backend_.tone(frequency, ticks);
}

void Pc::delaySeconds(int seconds) {
  present();
  backend_.delaySeconds(seconds);
}

void Pc::runShell() { backend_.runShell(); }

void Pc::logSound(const std::string& line) {
  if (soundLog_ == nullptr) return;
  // The run goes on after a failed write; closeSoundLog reports the first one.
  if ((std::fputs((line + "\n").c_str(), soundLog_) == EOF || std::fflush(soundLog_) != 0) &&
      soundLogErrno_ == 0) {
    // EIO stands in when errno is 0, because a soundLogErrno_ of 0 means that no write failed.
    soundLogErrno_ = errno != 0 ? errno : EIO;
  }
}

}  // namespace mdx
