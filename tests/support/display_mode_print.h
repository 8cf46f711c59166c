/*
 * Streams a DisplayMode as its enumerator's name rather than a bare number.
 */
#pragma once
// Display modes by name in test messages.

#include <ostream>

#include "game/session.h"

namespace mdx {

inline std::ostream& operator<<(std::ostream& out, DisplayMode mode) {
  switch (mode) {
    case DisplayMode::Unset:
      return out << "Unset";
    case DisplayMode::Monochrome:
      return out << "Monochrome";
    case DisplayMode::EgaText:
      return out << "EgaText";
    case DisplayMode::Cga:
      return out << "Cga";
    case DisplayMode::Ega:
      return out << "Ega";
  }
  // A value with no case above falls out of the switch and prints as its integer.
  return out << static_cast<int>(mode);
}

}  // namespace mdx
