#include "ui/backend/terminal/terminfo_query.h"

#define NCURSES_NOMACROS
#include <curses.h>
#include <term.h>
#include <unistd.h>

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
    placed = !TerminalCapability("cup").empty();
    del_curterm(cur_term);
  }
  set_curterm(saved);
  return placed;
}

std::string TerminalCapability(const char* name) {
  char* value = tigetstr(name);
  if (value == nullptr || value == reinterpret_cast<char*>(-1)) return "";
  return value;
}

std::string FilledCapability(const char* name, int first, int second) {
  const std::string capability = TerminalCapability(name);
  if (capability.empty()) return "";
  const char* filled = tiparm(capability.c_str(), first, second);
  return filled != nullptr ? filled : "";
}

bool TerminalFlag(const char* name) { return tigetflag(name) > 0; }

}  // namespace mdx
