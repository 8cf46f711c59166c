#pragma once
// What shows the emulated PC and feeds it input: headless (key scripts), the terminal
// (ncurses) and later a window. Only main.cpp creates one.

namespace mdx {

class Pc;
struct Frame;

class Backend {
 public:
  virtual ~Backend() = default;

  // Shows the model as it stands now, sending only what changed since the last frame.
  virtual void present(const Pc& pc) = 0;

  // Moves input into the PC's keyboard buffer and mouse. With wait false it only looks:
  // whatever is pending is delivered and it returns at once. With wait true it blocks until
  // at least one key press or mouse event has been delivered. Returns false when no input
  // will ever come again (a headless script that ran out).
  virtual bool deliverInput(Pc& pc, bool wait) = 0;

  // Whether input comes from a person as it happens (a terminal, a window), so that keys
  // can be typed while the program is busy; a key script's keys are never typed ahead.
  virtual bool liveInput() const { return false; }

  // Lets up to the given time pass unless input arrives first, then delivers what is
  // pending (a held mouse button repeats at this pace). The default only looks, which is
  // right for a virtual clock.
  virtual void waitFor(Pc& pc, int /*milliseconds*/) { deliverInput(pc, false); }

  // Whether this backend can show a video mode (3 text; 6 CGA 640 x 200; 16 EGA 640 x 350).
  virtual bool supportsVideoMode(int mode) const { return mode == 3; }

  // Sounds and time. The headless clock is virtual: nothing sleeps.
  virtual void beep() {}
  virtual void tone(int /*frequency*/, int /*ticks*/) {}
  virtual void delaySeconds(int /*seconds*/) {}

  // The frame the user last saw, pointer included, where the backend keeps one (a window,
  // a headless run asked for a PNG); nullptr otherwise.
  virtual const Frame* shownFrame() const { return nullptr; }

  // Steps aside for the user's shell ($SHELL, interactive) and comes back; the caller
  // rebuilds the screen afterwards. Headless runs nothing.
  virtual void runShell() {}
};

}  // namespace mdx
