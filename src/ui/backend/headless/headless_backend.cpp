/*
 * Runs the program without a display: queued script events stand in for keyboard and mouse, and
 * the screen is copied at each present and each request for input. deliverInput hands out one
 * event per call, and only while the Pc has no input pending, so one is taken up before the next
 * arrives. The dumps are made from the last copy, not from the live screen.
 */
#include "ui/backend/headless/headless_backend.h"

#include <cerrno>
#include <cstdio>

#include "ui/pc/cp437.h"
#include "ui/pc/error.h"
#include "ui/pc/pc.h"

namespace mdx {

namespace {

void writeText(const std::string& path, const std::string& text) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (f == nullptr) RaiseError(ErrorCodeFromErrno(errno));
  // The file is closed even after a short write. Buffered bytes may fail only at the close, so its
  // result counts as well.
  const bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
  if (std::fclose(f) != 0 || !ok) RaiseError(kErrorDiskFull);
}

}  // namespace

std::string ScreenDump(const TextScreen& screen) {
  std::string out;
  for (int r = 1; r <= TextScreen::kRows; ++r) {
    for (int c = 1; c <= TextScreen::kCols; ++c)
      out += UnicodeToUtf8(Cp437ToUnicode(screen.at(r, c).ch));
    out += '\n';
  }
  return out;
}

std::string AttrDump(const TextScreen& screen) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  for (int r = 1; r <= TextScreen::kRows; ++r) {
    for (int c = 1; c <= TextScreen::kCols; ++c) {
      const Cell& cell = screen.at(r, c);
      // Foreground 30 on background 1 gives 14 + 16 + 128 = 158, written as "9e".
      const int value = (cell.fg & 15) + 16 * (cell.bg & 7) + (cell.fg >= 16 ? 128 : 0);
      out += kHex[value >> 4];
      out += kHex[value & 15];
    }
    out += '\n';
  }
  return out;
}

HeadlessBackend::HeadlessBackend(std::vector<ScriptEvent> events) : events_(std::move(events)) {}

HeadlessBackend HeadlessBackend::fromScript(std::string_view script) {
  return HeadlessBackend(ParseKeyScript(script));
}

void HeadlessBackend::append(std::vector<ScriptEvent> events) {
  events_.insert(events_.end(), events.begin(), events.end());
}

bool HeadlessBackend::supportsVideoMode(int mode) const {
  return mode == kModeText || (graphics_ && (mode == kModeCga || mode == kModeEga));
}

void HeadlessBackend::keepFrame(const Pc& pc) {
  if (graphics_ && !ranOut_) frame_ = ShownFrame(pc);
}

void HeadlessBackend::present(const Pc& pc) {
  shown_ = pc.screen();
  keepFrame(pc);
}

void HeadlessBackend::deliver(Pc& pc, const ScriptEvent& e) {
  using Kind = ScriptEvent::Kind;
  if (e.kind == Kind::Key) {
    pc.keyboard().push(e.key);
    return;
  }
  // Without a mouse driver the mouse actions of a script do nothing.
  Mouse& mouse = pc.mouse();
  if (!mouse.present()) return;
  // A release happens wherever the pointer is; the other kinds move it first, and Move does
  // nothing more.
  if (e.kind != Kind::Release) {
    const DriverPoint p =
        e.pixels ? DriverPoint{e.x, e.y} : CellCentre(pc.videoMode(), e.row, e.col);
    mouse.moveTo(p.x, p.y);
  }
  switch (e.kind) {
    case Kind::Click:
      mouse.press(e.button);
      mouse.release(e.button);
      break;
    case Kind::Press:
      mouse.press(e.button);
      break;
    case Kind::Release:
      mouse.release(e.button);
      break;
    default:
      break;
  }
}

bool HeadlessBackend::deliverInput(Pc& pc, bool wait) {
  shown_ = pc.screen();
  keepFrame(pc);
  if (pc.inputPending()) return true;
  if (next_ < events_.size()) {
    deliver(pc, events_[next_++]);
    return true;
  }
  // The script is used up: whatever is held is let go, once; after that nothing comes.
  Mouse& mouse = pc.mouse();
  // The release counts as input, hence true; the next call finds no button down and gets past
  // this.
  if (mouse.leftDown() || mouse.rightDown()) {
    mouse.releaseAll();
    return true;
  }
  // Only a waiting call ends the keeping of frames, and this call's own frame was kept above,
  // before the flag is set.
  if (wait) ranOut_ = true;
  return false;
}

void HeadlessBackend::writeScreenDump(const std::string& path) const {
  writeText(path, ScreenDump(shown_));
}

void HeadlessBackend::writeAttrDump(const std::string& path) const {
  writeText(path, AttrDump(shown_));
}

}  // namespace mdx
