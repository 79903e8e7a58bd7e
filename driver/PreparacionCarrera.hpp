#pragma once
// A race started directly (`corvanta --scene`, `corvanta --autoplay`, `corvanta-sim race`, the
// tests) is prepared as a player's way through the menus prepares it: what the start-up scene and
// the main menu leave in memory, then what the race preparation does before it launches a
// championship race (the game mode, the class and its season position, the difficulty, the race's
// laps, a drawn weather forecast, a compound for that weather and the teams' cars).

#include <string>

namespace engine {
class Engine;
}

namespace driver {

// What the start-up scene and the main menu set in memory on the way to any race: the saved
// language applied (once one was chosen), no pending return from car development, the hired
// driver's name that the race messages show, menu music on, the game clock at its normal pace
// and the sound at full volume.
void PrepararComoMenuPrincipal(engine::Engine& motor);

// The championship race at season position `circuito` (0-15) of class `clase`, after the main
// menu's preparation. Returns the name of the race scene to load.
std::string PrepararCarreraCampeonato(engine::Engine& motor, int clase, int circuito, int dificultad);

// A training run of class `clase` on circuit `circuito` (0-15), after the main menu's preparation,
// as the training circuit and the race preparation leave it (no season, laps or difficulty: a
// forecast drawn and a compound for it). Returns the name of the race scene to load.
std::string PrepararEntrenamiento(engine::Engine& motor, int clase, int circuito);

// The career's next championship race: the selected class at its season position (a season past
// its last race starts again, as opening the race preparation does), at the stored difficulty.
std::string PrepararSiguienteCarrera(engine::Engine& motor);

// The scene a run of the game starts in: `escena_pedida` (--scene), else the scene registry's
// first scene. A race scene is prepared as the menus prepare it, for the career's next race; with
// no scene asked for, on the track that race names. Any other scene but the first opens in the
// saved language, as the start-up scene would have left it. Returns the name of the scene to load.
std::string PrepararArranque(engine::Engine& motor, const std::string& escena_pedida);

}  // namespace driver
