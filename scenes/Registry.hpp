#pragma once
// Installs the game into an engine: binds the career stores to its preferences store, registers
// every asset maker and every scene builder under its name. Both programs and the test harness
// call this once on a fresh engine.

#include <string_view>

namespace engine {
class Engine;
}

namespace scenes {

void InstallGame(engine::Engine& engine);

// The first scene of a run: the start-up screen, which goes on to the main menu (or, on the very
// first run, to the first-run scene). `corvanta` and `corvanta-sim ui` start here when no scene is
// asked for.
inline constexpr const char* kEscenaInicial = "EscenaPresentacion";
const char* EscenaInicial();

// Whether the game has a scene of this name, asked of a scratch engine whose store is kept in
// memory: the programs check a scene asked for on their command line before they open the career
// (opening it rotates its backups).
bool EsEscenaDelJuego(std::string_view nombre);

// An empty scene for tools that only need a frame loop.
inline constexpr const char* kEscenaVacia = "EscenaVacia";

}  // namespace scenes
