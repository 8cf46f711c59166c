#include "ui/backend/window/window_sound.h"

#include <SDL2/SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace mdx {

namespace {

constexpr double kTicksPerSecond = 18.2;
constexpr int16_t kAmplitude = 8000;

// Standard error sent to /dev/null while it lives. The sound libraries SDL tries print
// their complaints there ("ALSA lib ... cannot find card"), which on a machine without
// sound are no news to the user: no sound is all they mean.
class QuietStandardError {
 public:
  QuietStandardError() {
    std::fflush(stderr);
    saved_ = dup(STDERR_FILENO);
    const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (saved_ >= 0 && null >= 0) dup2(null, STDERR_FILENO);
    if (null >= 0) close(null);
  }
  ~QuietStandardError() {
    if (saved_ < 0) return;
    std::fflush(stderr);
    dup2(saved_, STDERR_FILENO);
    close(saved_);
  }
  QuietStandardError(const QuietStandardError&) = delete;
  QuietStandardError& operator=(const QuietStandardError&) = delete;

 private:
  int saved_ = -1;
};

}  // namespace

std::vector<int16_t> SquareWave(int frequency, double seconds, int rate) {
  const auto count = static_cast<size_t>(std::lround(std::max(0.0, seconds) * rate));
  std::vector<int16_t> samples(count, 0);
  // A rejected frequency keeps its full length of zeros, so it still takes its time in the queue
  // as a rest.
  if (frequency < 20 || 2 * frequency > rate) return samples;
  // Working from i keeps rounding from building up: 800 Hz at 44100 gives samples 0 to 27 high, 28
  // to 55 low.
  for (size_t i = 0; i < count; ++i) {
    // The half period the sample falls in: high first, then low.
    const auto half =
        static_cast<long>(std::floor(2.0 * frequency * static_cast<double>(i) / rate));
    samples[i] = half % 2 == 0 ? kAmplitude : static_cast<int16_t>(-kAmplitude);
  }
  return samples;
}

WindowSound::WindowSound() {
  const QuietStandardError quiet;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
  SDL_AudioSpec want{};
  want.freq = rate_;
  want.format = AUDIO_S16SYS;
  want.channels = 1;
  want.samples = 1024;
  SDL_AudioSpec have{};
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (device_ != 0) SDL_PauseAudioDevice(device_, 0);
}

WindowSound::~WindowSound() {
  if (device_ == 0) return;
  for (int waited = 0; SDL_GetQueuedAudioSize(device_) > 0 && waited < 3000; waited += 10)
    SDL_Delay(10);
  SDL_Delay(100);  // the device's own buffer
  SDL_CloseAudioDevice(device_);
}

void WindowSound::beep() { queue(800, 0.25); }

void WindowSound::tone(int frequency, int ticks) { queue(frequency, ticks / kTicksPerSecond); }

void WindowSound::queue(int frequency, double seconds) {
  if (device_ == 0) return;
  const std::vector<int16_t> samples = SquareWave(frequency, seconds, rate_);
  SDL_QueueAudio(device_, samples.data(), static_cast<Uint32>(samples.size() * sizeof(int16_t)));
}

}  // namespace mdx
