#pragma once
// An error raised while the display is set up or the board drawn. The shell answers it
// with the display fallback (back to "Monochrome" and a restart) instead of the recovery
// that answers other errors, wherever the drawing routine was called from.

#include <utility>

#include "ui/pc/error.h"

namespace mdx {

class DisplayFailure : public PcError {
 public:
  explicit DisplayFailure(const PcError& cause) : PcError(cause.code(), cause.location()) {}
};

// Runs a drawing step; a PcError inside it leaves as a DisplayFailure.
template <typename Step>
decltype(auto) InDisplayArea(Step&& step) {
  try {
    return std::forward<Step>(step)();
  } catch (const DisplayFailure&) {
    throw;
  } catch (const PcError& error) {
    throw DisplayFailure(error);
  }
}

}  // namespace mdx
