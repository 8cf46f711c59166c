#pragma once
// The keyboard buffer: key presses with the PC's character and scan codes.

#include <cstdint>
#include <deque>
#include <optional>
#include <string>

namespace mdx {

// The one key type: what the decoders and key scripts put in the buffer is what the
// screens read. An extended key (an arrow, a function key) has character 0.
struct KeyEvent {
  uint8_t character = 0;  // 0 for an extended key
  uint8_t scan = 0;       // scan code, or the extended code of an extended key
  bool operator==(const KeyEvent&) const = default;

  bool extended() const { return character == 0; }
  // The extended key with this code (kScanUp, kScanF1, ...).
  bool isExtended(uint8_t code) const { return character == 0 && scan == code; }
  // A character key with this character, whatever its scan code (Ctrl+M is Enter too).
  bool is(uint8_t c) const { return character == c && c != 0; }
  // A printable character (not a control or extended key).
  bool printable() const { return character >= 32; }
  // The typed character as a one-character text.
  std::string text() const { return std::string(1, static_cast<char>(character)); }
};

class Keyboard {
 public:
  void push(KeyEvent key) { queue_.push_back(key); }
  bool empty() const { return queue_.empty(); }
  // The key the next pop gives, left in the buffer; null when there is none.
  const KeyEvent* peek() const { return queue_.empty() ? nullptr : &queue_.front(); }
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
