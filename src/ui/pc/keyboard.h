#pragma once
// The keyboard buffer: key presses with the PC's character and scan codes.

#include <cstdint>
#include <deque>
#include <optional>

namespace mdx {

struct KeyEvent {
  uint8_t character = 0;  // 0 for an extended key
  uint8_t scan = 0;       // scan code, or the extended code of an extended key
  bool operator==(const KeyEvent&) const = default;
};

class Keyboard {
 public:
  void push(KeyEvent key) { queue_.push_back(key); }
  bool empty() const { return queue_.empty(); }
  std::optional<KeyEvent> pop() {
    if (queue_.empty()) return std::nullopt;
    KeyEvent key = queue_.front();
    queue_.pop_front();
    return key;
  }
  void clear() { queue_.clear(); }

 private:
  std::deque<KeyEvent> queue_;
};

}  // namespace mdx
