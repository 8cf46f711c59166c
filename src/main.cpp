// Placeholder entry point until the shell lands.
#include <cstdio>

int main() {
  std::puts("MARDOVEX Version 6.00");
  return 0;
}
