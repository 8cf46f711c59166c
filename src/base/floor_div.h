#pragma once
// Integer division rounded towards minus infinity, as the old program's INT of a quotient.

namespace mdx {

constexpr int FloorDiv(int a, int b) {
  int q = a / b;
  if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
  return q;
}

}  // namespace mdx
