#pragma once
// Shared helpers of every screen. The delayed scene load is the one road from a button (or the end
// of a race) to the next screen: it waits for the click to be heard, then loads, and ignores any
// other request while one is pending, so a double tap never loads two screens.

#include <string>

#include "engine/core/Routine.hpp"

namespace engine {
class AudioSource;
}

class Utilidades {
 public:
  Utilidades() = delete;

  // A delayed load is pending. Process-wide: it outlives the scene that asked for the load and is
  // cleared only by the sequence that set it, right after it asks the engine for the new scene.
  static bool cargando_escena;

  // A timed sequence for the calling component to run (StartRoutine): unless a load is already
  // pending, waits `retardo` seconds of game time (frozen while the time scale is 0), then loads
  // scene `escena` in place of the current one.
  static engine::Routine CargarEscena(std::string escena, float retardo);

  // The click of a button: the source's own clip once at full volume, over whatever it plays.
  static void ActivarSonido(engine::AudioSource& sonido);
};
