// The game in a window. The window, renderer and input backends arrive with the desktop build;
// until then the program says so and exits.
#include <cstdio>

int main() {
  std::fprintf(stderr, "corvanta: the windowed game is not built yet; try corvanta-sim\n");
  return 1;
}
