#pragma once
// The error code (a name of error_codes.h) an action fails with, or 0 when it succeeds.

#include <functional>

#include "ui/pc/error.h"

namespace mdx::test {

inline int ErrorCodeOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const PcError& error) {
    return error.code();
  }
  return 0;
}

}  // namespace mdx::test
