#pragma once
// Where the editing loop takes its replies in document mode, instead of the keyboard: a text
// worked through move by move. The editor knows only this face of it.

#include <string>

namespace mdx {

class ReplySource {
 public:
  virtual ~ReplySource() = default;
  // The next reply for the entry being made. entry holds the entry's text and comes back
  // with the text to store there; confirmAgain asks for that text to be offered again (the
  // rules refused it, or a new game starts with it). The reply is "EXIT", "QUIT", "NEW GAME",
  // a blank (nothing to enter) or the move text itself.
  virtual std::string nextReply(std::string& entry, bool confirmAgain) = 0;
  // The rules accepted the move; entry is its text as stored (translated, if so set).
  virtual void accepted(const std::string& entry) = 0;
};

}  // namespace mdx
