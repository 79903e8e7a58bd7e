#pragma once
// What the robustness tests share: how many trials a build can afford and the simulator's command
// lines they use. Each test prints its figures on lines that begin "[ robustness ]".

#include <string>
#include <vector>

namespace robustez {

// The optimised build runs every trial; a Debug or sanitizer build, several times slower by
// design, runs a share of the kills and command lines (each trial there is as strict) so the whole
// suite stays within a few minutes on two cores.
inline constexpr bool kConstruccionOptimizada = CORVANTA_OPTIMISED_BUILD;
inline constexpr int Ensayos(int optimizada, int depuracion) {
  return kConstruccionOptimizada ? optimizada : depuracion;
}

// A deadline for any one run of the simulator: far beyond the slowest race it is given.
inline constexpr double kLimiteEjecucion = 300.0;  // seconds

inline std::vector<std::string> Argumentos(std::vector<std::string> globales, const std::vector<std::string>& resto) {
  globales.insert(globales.end(), resto.begin(), resto.end());
  return globales;
}

}  // namespace robustez
