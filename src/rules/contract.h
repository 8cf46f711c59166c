#pragma once
// Cheap contracts of the rules: squares on the board, positions inside the candidate lists,
// a move carried out only once accepted. Checked in debug builds (NDEBUG not defined) and
// in sanitizer builds that define MDX_SANITIZE; compiled out otherwise, so the checks cost
// nothing where speed is measured.

#include <cstdio>
#include <cstdlib>

#if !defined(NDEBUG) || defined(MDX_SANITIZE)
#define MDX_RULES_CHECKED 1
#else
#define MDX_RULES_CHECKED 0
#endif

namespace mdx {

// Whether the contracts below are checked in this build.
inline constexpr bool kRulesContractsChecked = MDX_RULES_CHECKED != 0;

[[noreturn]] inline void RulesContractFailed(const char* condition, const char* file, int line) {
  std::fprintf(stderr, "%s:%d: rules contract broken: %s\n", file, line, condition);
  std::abort();
}

}  // namespace mdx

#if MDX_RULES_CHECKED
#define MDX_RULES_EXPECT(condition) \
  ((condition) ? void(0) : ::mdx::RulesContractFailed(#condition, __FILE__, __LINE__))
#else
#define MDX_RULES_EXPECT(condition) static_cast<void>(sizeof(condition))
#endif
