#include "ui/backend/window/window_backend.h"

#include <SDL2/SDL.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "ui/backend/window/canvas_layout.h"
#include "ui/backend/window/window_keys.h"
#include "ui/backend/window/window_sound.h"
#include "ui/pc/frame.h"
#include "ui/pc/pc.h"

namespace mdx {

namespace {

constexpr int kWaitSliceMs = 1000;

class WindowBackend : public Backend {
 public:
  explicit WindowBackend(const WindowOptions& options) : options_(options) {
    // SIGTERM and SIGINT keep their usual meaning; SDL would turn them into a quit event.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // The frame goes to the window as plain pixels: no GPU renderer behind the window's
    // surface (which would also make SDL re-create the window once it is shown).
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
      throw WindowError(std::string("cannot open the window: ") + SDL_GetError());
    // Without a display SDL falls back to drivers that show nothing; a window nobody can
    // see would wait for ever, so those serve only when asked for by name.
    const std::string driver = SDL_GetCurrentVideoDriver();
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    if ((driver == "offscreen" || driver == "dummy") && (asked == nullptr || driver != asked)) {
      SDL_Quit();
      throw WindowError("cannot open the window: no display (is DISPLAY set?)");
    }
    if (SDL_GetDisplayUsableBounds(0, &usable_) != 0) usable_ = SDL_Rect{};
    // The size of EGA and the text modes; the first frame brings the mode's own.
    opened_ = OpeningSize(350, usable_.w, usable_.h);
    window_ = SDL_CreateWindow("MARDOVEX", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               opened_.width, opened_.height, SDL_WINDOW_RESIZABLE);
    if (window_ == nullptr) {
      const std::string error = SDL_GetError();
      SDL_Quit();
      throw WindowError("cannot open the window: " + error);
    }
    if (options_.mouse) SDL_ShowCursor(SDL_DISABLE);
    sound_ = std::make_unique<WindowSound>();
  }

  ~WindowBackend() override {
    sound_.reset();
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    SDL_Quit();
  }

  // Sends only the bands of rows that changed since the last frame (the whole window after
  // a resize, an exposure or a change of mode or palette).
  void present(const Pc& pc) override {
    Frame frame = ShownFrame(pc);
    if (frame.height != frame_.height) fitMode(frame.height);
    const bool whole = stale_ || frame.width != frame_.width || frame.height != frame_.height ||
                       frame.palette != frame_.palette;
    std::vector<std::pair<int, int>> bands;
    if (!whole) {
      const auto width = static_cast<size_t>(frame.width);
      for (int y = 0; y < frame.height; ++y) {
        const size_t at = static_cast<size_t>(y) * width;
        if (std::equal(frame.pixels.begin() + static_cast<ptrdiff_t>(at),
                       frame.pixels.begin() + static_cast<ptrdiff_t>(at + width),
                       frame_.pixels.begin() + static_cast<ptrdiff_t>(at)))
          continue;
        if (!bands.empty() && bands.back().second == y - 1) {
          bands.back().second = y;
        } else {
          bands.emplace_back(y, y);
        }
      }
      if (bands.empty()) return;
    }
    frame_ = std::move(frame);
    if (whole) {
      draw();
    } else {
      drawBands(bands);
    }
  }

  bool liveInput() const override { return true; }
  bool deliverInput(Pc& pc, bool wait) override {
    bool delivered = drainStash(pc);
    SDL_Event event;
    while (!delivered || !wait) {
      const bool got = wait && !delivered ? SDL_WaitEventTimeout(&event, kWaitSliceMs) != 0
                                          : SDL_PollEvent(&event) != 0;
      if (!got) {
        if (!wait) break;
        continue;
      }
      delivered = handle(pc, event) || delivered;
    }
    return true;
  }

  void waitFor(Pc& pc, int milliseconds) override {
    const Uint32 end = SDL_GetTicks() + static_cast<Uint32>(std::max(0, milliseconds));
    bool delivered = drainStash(pc);
    SDL_Event event;
    while (!delivered) {
      const auto now = SDL_GetTicks();
      if (now >= end) break;
      if (SDL_WaitEventTimeout(&event, static_cast<int>(end - now)) == 0) break;
      delivered = handle(pc, event);
    }
    deliverInput(pc, false);
  }

  bool supportsVideoMode(int mode) const override {
    return mode == kModeText || mode == kModeCga || mode == kModeEga;
  }

  void beep() override { sound_->beep(); }
  void tone(int frequency, int ticks) override { sound_->tone(frequency, ticks); }

  // The window stays drawn through the delay; input that arrives waits for the next look.
  void delaySeconds(int seconds) override {
    const Uint32 end = SDL_GetTicks() + static_cast<Uint32>(std::max(0, seconds)) * 1000;
    SDL_Event event;
    for (Uint32 now = SDL_GetTicks(); now < end; now = SDL_GetTicks()) {
      if (SDL_WaitEventTimeout(&event, static_cast<int>(end - now)) == 0) continue;
      if (!windowEvent(event)) stash_.push_back(event);
    }
  }

  // The user's shell runs in the terminal the program was started from, the window blank
  // meanwhile; without a terminal or a shell only the screen is rebuilt.
  void runShell() override {
    const char* shell = std::getenv("SHELL");
    if (shell == nullptr || *shell == '\0' || !isatty(STDIN_FILENO)) return;
    const Frame saved = frame_;
    frame_.pixels.assign(frame_.pixels.size(), 0);
    draw();
    auto* oldInt = std::signal(SIGINT, SIG_IGN);
    auto* oldQuit = std::signal(SIGQUIT, SIG_IGN);
    const pid_t child = fork();
    if (child == 0) {
      std::signal(SIGINT, SIG_DFL);
      std::signal(SIGQUIT, SIG_DFL);
      execl(shell, shell, static_cast<char*>(nullptr));
      _exit(127);
    }
    if (child > 0) {
      int status = 0;
      while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
      }
    }
    std::signal(SIGINT, oldInt);
    std::signal(SIGQUIT, oldQuit);
    frame_ = saved;
    stale_ = true;
  }

  const Frame* shownFrame() const override { return frame_.pixels.empty() ? nullptr : &frame_; }

 private:
  // A window the user has not resized takes the size of the mode's canvas (CGA's 640 x 400
  // is not EGA's 640 x 350); one the user sized stays as it is.
  void fitMode(int frameHeight) {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    if (w != opened_.width || h != opened_.height) return;
    const WindowSize size = OpeningSize(frameHeight, usable_.w, usable_.h);
    if (size.width == w && size.height == h) return;
    SDL_SetWindowSize(window_, size.width, size.height);
    opened_ = size;
    stale_ = true;
  }

  bool drainStash(Pc& pc) {
    bool delivered = false;
    while (!stash_.empty()) {
      const SDL_Event event = stash_.front();
      stash_.pop_front();
      delivered = handle(pc, event) || delivered;
    }
    return delivered;
  }

  // Window events: redraws after a resize or exposure; closing ends the run. True when the
  // event was one of them.
  bool windowEvent(const SDL_Event& event) {
    if (event.type == SDL_QUIT) closed();
    if (event.type != SDL_WINDOWEVENT) return false;
    switch (event.window.event) {
      case SDL_WINDOWEVENT_CLOSE:
        closed();
        break;
      case SDL_WINDOWEVENT_SIZE_CHANGED:
      case SDL_WINDOWEVENT_RESIZED:
      case SDL_WINDOWEVENT_EXPOSED:
      case SDL_WINDOWEVENT_RESTORED:
        stale_ = true;
        draw();
        break;
      default:
        break;
    }
    return true;
  }

  [[noreturn]] void closed() { throw WindowClosed{}; }

  // One event into the PC; true when it was input (a key, or a mouse press, release or move).
  bool handle(Pc& pc, const SDL_Event& event) {
    if (windowEvent(event)) return false;
    Mouse& mouse = pc.mouse();
    switch (event.type) {
      case SDL_KEYDOWN:
        // Alt with a letter or digit is a key of its own; the text some systems send for
        // it as well is not typed.
        textOfAlt_ = IsAltKey(event.key.keysym.sym, event.key.keysym.mod);
        if (const auto key = PcKeyForPress(event.key.keysym.sym, event.key.keysym.mod)) {
          pc.keyboard().push(*key);
          return true;
        }
        return false;
      case SDL_TEXTINPUT: {
        if (std::exchange(textOfAlt_, false)) return false;
        // Ctrl and Alt with a letter come as key presses (or not at all), not as text.
        const auto keys = PcKeysForText(event.text.text);
        for (const KeyEvent& key : keys) pc.keyboard().push(key);
        return !keys.empty();
      }
      case SDL_MOUSEMOTION:
        if (!options_.mouse || !mouse.present()) return false;
        moveMouse(pc, event.motion.x, event.motion.y);
        return true;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: {
        if (!options_.mouse || !mouse.present()) return false;
        if (event.button.button != SDL_BUTTON_LEFT && event.button.button != SDL_BUTTON_RIGHT)
          return false;
        moveMouse(pc, event.button.x, event.button.y);
        const MouseButton button =
            event.button.button == SDL_BUTTON_LEFT ? MouseButton::Left : MouseButton::Right;
        if (event.type == SDL_MOUSEBUTTONDOWN) {
          mouse.press(button);
        } else {
          mouse.release(button);
        }
        return true;
      }
      default:
        return false;
    }
  }

  void moveMouse(Pc& pc, int x, int y) {
    const DriverPoint p = WindowToDriver(layout(), pc.videoMode(), x, y);
    pc.mouse().moveTo(p.x, p.y);
  }

  CanvasLayout layout() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return LayoutFor(frame_.height > 0 ? frame_.height : 350, w, h);
  }

  // The whole frame into the window, scaled and centred on black.
  void draw() {
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (surface == nullptr || frame_.pixels.empty()) return;
    stale_ = false;
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
    drawRows(surface, 0, frame_.height - 1);
    SDL_UpdateWindowSurface(window_);
  }

  // Rows first..last of each band, and only those parts of the window sent.
  void drawBands(const std::vector<std::pair<int, int>>& bands) {
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (surface == nullptr) return;
    const CanvasLayout l = LayoutFor(frame_.height, surface->w, surface->h);
    std::vector<SDL_Rect> rects;
    for (const auto& [first, last] : bands) {
      drawRows(surface, first, last);
      const RowSpan span = WindowRowsOf(l, first, last);
      SDL_Rect r{l.left, span.begin, l.shownWidth, span.end - span.begin};
      SDL_Rect visible{};
      const SDL_Rect all{0, 0, surface->w, surface->h};
      if (SDL_IntersectRect(&r, &all, &visible)) rects.push_back(visible);
    }
    if (!rects.empty())
      SDL_UpdateWindowSurfaceRects(window_, rects.data(), static_cast<int>(rects.size()));
  }

  // The window pixels that show frame rows first..last, each the frame pixel under it.
  void drawRows(SDL_Surface* surface, int first, int last) {
    const CanvasLayout l = LayoutFor(frame_.height, surface->w, surface->h);
    Uint32 colours[16];
    for (int i = 0; i < 16; ++i) {
      const Rgb& c = frame_.palette[static_cast<size_t>(i)];
      colours[i] = SDL_MapRGB(surface->format, c.r, c.g, c.b);
    }
    const RowSpan span = WindowRowsOf(l, first, last);
    const int top = std::max(0, span.begin), bottom = std::min(surface->h, span.end);
    const int left = std::max(0, l.left), right = std::min(surface->w, l.left + l.shownWidth);
    if (top >= bottom || left >= right) return;
    std::vector<int> columns(static_cast<size_t>(right - left));
    for (int wx = left; wx < right; ++wx)
      columns[static_cast<size_t>(wx - left)] = FrameColumnAt(l, wx);
    const bool direct = surface->format->BytesPerPixel == 4 && SDL_LockSurface(surface) == 0;
    for (int wy = top; wy < bottom; ++wy) {
      const int fy = FrameRowAt(l, wy);
      if (direct) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) +
                                              static_cast<ptrdiff_t>(wy) * surface->pitch);
        for (int wx = left; wx < right; ++wx)
          row[wx] = colours[frame_.at(columns[static_cast<size_t>(wx - left)], fy) & 15];
      } else {
        for (int wx = left; wx < right; ++wx) {
          SDL_Rect pixel{wx, wy, 1, 1};
          SDL_FillRect(surface, &pixel,
                       colours[frame_.at(columns[static_cast<size_t>(wx - left)], fy) & 15]);
        }
      }
    }
    if (direct) SDL_UnlockSurface(surface);
  }

  WindowOptions options_;
  SDL_Rect usable_{};       // the display's usable part (0 x 0: unknown)
  WindowSize opened_{};     // the size the program last gave the window
  bool textOfAlt_ = false;  // the last key pressed was Alt with a letter or digit
  SDL_Window* window_ = nullptr;
  std::unique_ptr<WindowSound> sound_;
  Frame frame_;
  bool stale_ = true;
  std::deque<SDL_Event> stash_;
};

}  // namespace

std::unique_ptr<Backend> MakeWindowBackend(const WindowOptions& options) {
  return std::make_unique<WindowBackend>(options);
}

}  // namespace mdx
