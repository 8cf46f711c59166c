#pragma once
// The headless backend: input from a key script, output to nothing, and the screen and
// colour dumps a test or script looks at after the run.

#include <string>
#include <vector>

#include "ui/backend/headless/key_script.h"
#include "ui/pc/backend.h"
#include "ui/pc/frame.h"
#include "ui/pc/text_screen.h"

namespace mdx {

class HeadlessBackend : public Backend {
 public:
  explicit HeadlessBackend(std::vector<ScriptEvent> events = {});
  // Parses the script text (KeyScriptError when it is refused).
  static HeadlessBackend fromScript(std::string_view script);

  // Keeps a copy of the screen for the dumps.
  void present(const Pc& pc) override;
  // Delivers one script event whenever no key is buffered and no press is counted; once
  // the script is used up all buttons are released and it returns false.
  bool deliverInput(Pc& pc, bool wait) override;
  // The text mode only, unless the graphics modes are shown (a run that writes a PNG).
  bool supportsVideoMode(int mode) const override;
  // From now on the graphics modes can be set, and each frame shown is kept in pixels
  // until the script runs out: the frame of the wait it ran out in stays the last one.
  void showGraphics() { graphics_ = true; }
  const Frame* shownFrame() const override { return graphics_ ? &frame_ : nullptr; }

  // The screen as it was last shown or last looked for input.
  void writeScreenDump(const std::string& path) const;
  void writeAttrDump(const std::string& path) const;
  const TextScreen& lastScreen() const { return shown_; }

  // Events not delivered yet.
  size_t remaining() const { return events_.size() - next_; }
  void append(std::vector<ScriptEvent> events);

 private:
  void deliver(Pc& pc, const ScriptEvent& event);

  std::vector<ScriptEvent> events_;
  size_t next_ = 0;
  void keepFrame(const Pc& pc);

  TextScreen shown_;
  bool graphics_ = false;
  bool ranOut_ = false;
  Frame frame_;
};

// 25 lines of exactly 80 characters, UTF-8, each ending in "\n".
std::string ScreenDump(const TextScreen& screen);
// 25 lines of 80 cells, two hex digits each: foreground & 15, + 16 x background, + 128 when
// blinking.
std::string AttrDump(const TextScreen& screen);

}  // namespace mdx
