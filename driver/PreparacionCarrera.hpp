#pragma once
// What the race preparation does before it launches a championship race: the game mode, the
// class and its season position, the difficulty, the race's laps, a drawn weather forecast, a
// compound for that weather and the teams' cars. Returns the name of the race scene to load.
// The simulator and the window (until the preparation screen exists) both start races with it.

#include <string>

namespace engine {
class Engine;
}

namespace driver {

std::string PrepararCarreraCampeonato(engine::Engine& motor, int clase, int circuito, int dificultad);

}  // namespace driver
