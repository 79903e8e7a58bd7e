#pragma once
// Installs the game into an engine: binds the career stores to its preferences store, registers
// every asset maker and every scene builder under its name. Both programs and the test harness
// call this once on a fresh engine.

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

// An empty scene for tools that only need a frame loop.
inline constexpr const char* kEscenaVacia = "EscenaVacia";

}  // namespace scenes
