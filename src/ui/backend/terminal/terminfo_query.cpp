#include "ui/backend/terminal/terminfo_query.h"

#define NCURSES_NOMACROS
#include <curses.h>
#include <term.h>
#include <unistd.h>

#include <string_view>

namespace mdx {

bool TerminalDescriptionExists(const std::string& name) {
  TERMINAL* saved = cur_term;
  int status = 0;
  // With a status pointer setupterm reports a missing entry instead of printing.
  const bool found = setupterm(name.c_str(), STDOUT_FILENO, &status) == OK;
  if (found) del_curterm(cur_term);
  set_curterm(saved);
  return found;
}

bool TerminalCanPlaceCursor(const std::string& name) {
  TERMINAL* saved = cur_term;
  int status = 0;
  bool placed = false;
  if (setupterm(name.c_str(), STDOUT_FILENO, &status) == OK) {
    // The lookup reads the current terminal, so it must come before del_curterm.
    placed = !TerminalCapability("cup").empty();
    del_curterm(cur_term);
  }
  set_curterm(saved);
  return placed;
}

namespace {

// The string without its padding codes ("$<5>", "$<2*/>"): delays for terminals
// of the past, which tputs would turn into a wait and which must never reach the screen.
std::string WithoutPadding(std::string_view text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '$' && i + 1 < text.size() && text[i + 1] == '<') {
      const size_t close = text.find('>', i + 2);
      if (close != std::string_view::npos &&
          text.substr(i + 2, close - i - 2).find_first_not_of("0123456789.*/") ==
              std::string_view::npos) {
        i = close;
        continue;
      }
    }
    out += text[i];
  }
  return out;
}

}  // namespace

std::string TerminalCapability(const char* name) {
  char* value = tigetstr(name);
  if (value == nullptr || value == reinterpret_cast<char*>(-1)) return "";
  return WithoutPadding(value);
}

std::string FilledCapability(const char* name, int first, int second) {
  const std::string capability = TerminalCapability(name);
  if (capability.empty()) return "";
  const char* filled = tiparm(capability.c_str(), first, second);
  return filled != nullptr ? WithoutPadding(filled) : "";
}

bool TerminalFlag(const char* name) { return tigetflag(name) > 0; }

}  // namespace mdx
