#pragma once
// The mouse driver as the program sees it: pointer position in driver coordinates
// (640 x 200 in the text modes and CGA, 640 x 350 in EGA), the button state, press counts
// that reading resets, and the show/hide counter.

#include <array>
#include <cstdint>

namespace mdx {

enum class MouseButton { Left, Right };

// The driver's graphics cursor: the hot spot and 16 screen-mask words then 16 cursor-mask
// words. A window backend draws it; the terminal's own pointer stands for every shape.
struct CursorShape {
  int hotX = 0;
  int hotY = 0;
  std::array<uint16_t, 32> mask{};
  bool operator==(const CursorShape&) const = default;
};

class Mouse {
 public:
  // What the backend reports.
  void setPresent(bool present, int buttons = 2) {
    present_ = present;
    buttons_ = present ? buttons : 0;
  }
  void moveTo(int x, int y) {
    x_ = x;
    y_ = y;
  }
  void press(MouseButton b) {
    if (b == MouseButton::Left) {
      left_ = true;
      ++leftPresses_;
    } else {
      right_ = true;
      ++rightPresses_;
    }
  }
  void release(MouseButton b) { (b == MouseButton::Left ? left_ : right_) = false; }
  void releaseAll() { left_ = right_ = false; }

  // Driver calls.
  // Number of buttons, 0 without a driver; hides the pointer and clears the counts.
  int reset() {
    visibility_ = -1;
    leftPresses_ = rightPresses_ = 0;
    return buttons_;
  }
  bool present() const { return present_; }
  int x() const { return x_; }
  int y() const { return y_; }
  bool leftDown() const { return left_; }
  bool rightDown() const { return right_; }
  int takeLeftPresses() {
    int n = leftPresses_;
    leftPresses_ = 0;
    return n;
  }
  int takeRightPresses() {
    int n = rightPresses_;
    rightPresses_ = 0;
    return n;
  }
  bool pressesPending() const { return leftPresses_ > 0 || rightPresses_ > 0; }
  void show() {
    if (present_ && visibility_ < 0) ++visibility_;
  }
  void hide() {
    if (present_) --visibility_;
  }
  bool visible() const { return present_ && visibility_ >= 0; }
  void setPosition(int x, int y) { moveTo(x, y); }
  void defineCursor(const CursorShape& shape) { cursor_ = shape; }
  const CursorShape& cursor() const { return cursor_; }

 private:
  bool present_ = false;
  int buttons_ = 0;
  int x_ = 0, y_ = 0;
  bool left_ = false, right_ = false;
  int leftPresses_ = 0, rightPresses_ = 0;
  int visibility_ = -1;  // the driver shows the pointer while this is 0
  CursorShape cursor_;
};

}  // namespace mdx
