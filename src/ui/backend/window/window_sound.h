#pragma once
// The speaker through SDL audio: square waves queued in order; the program never waits for
// them. Without an audio device nothing sounds.

#include <SDL2/SDL_audio.h>

#include <cstdint>
#include <vector>

namespace mdx {

// A square wave of the frequency for the time, as signed 16-bit mono samples at the rate
// (silence for a frequency the rate cannot carry or below 20 Hz).
std::vector<int16_t> SquareWave(int frequency, double seconds, int rate);

class WindowSound {
 public:
  // Opens the default audio device (needs SDL's audio subsystem; none is fine).
  WindowSound();
  // Lets what is queued play out (a few seconds at most), then closes the device.
  ~WindowSound();
  WindowSound(const WindowSound&) = delete;
  WindowSound& operator=(const WindowSound&) = delete;

  // 800 Hz for a quarter second.
  void beep();
  // f Hz for ticks / 18.2 seconds.
  void tone(int frequency, int ticks);

 private:
  void queue(int frequency, double seconds);

  SDL_AudioDeviceID device_ = 0;
  int rate_ = 44100;
};

}  // namespace mdx
