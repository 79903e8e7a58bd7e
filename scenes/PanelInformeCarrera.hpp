#pragma once
// The race report's panel of the results screen: a dialog over the whole screen with the position
// chart, the lap times and the race log of a championship race, or the lap table and the lap times
// of a training run (MenuInformeCarrera fills it when it opens). Closed by its button or Esc.

#include "engine/core/Scene.hpp"

class MenuInformeCarrera;

namespace engine {
class AudioSource;
}

namespace scenes {

// Builds the panel, hidden, on a canvas of its own over the whole screen.
MenuInformeCarrera& CrearPanelInformeCarrera(engine::Scene& escena, engine::AudioSource* sonido_boton);

}  // namespace scenes
