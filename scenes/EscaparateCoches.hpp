#pragma once
// The car on show in a menu screen: the team's car of each class on a slowly turning turntable, lit,
// seen by the menu camera, with exactly the class being played shown (GestionadorCocheMenu). The
// cars wear the team's own livery (MaterialesCoche). The camera clears to the menus' backdrop, so
// a screen that shows the car leaves its canvas backdrop out (OpcionesPantalla::fondo = false).

#include "engine/core/Math.hpp"
#include "engine/core/Scene.hpp"

class GestionadorCocheMenu;

namespace scenes {

struct OpcionesEscaparate {
  // Where the car stands on screen: the canvas point (1280 × 720) the middle of the car is seen at.
  engine::Vec2 punto_pantalla{640.0f, 400.0f};
  float distancia = 15.5f;  // units from the camera to the car
};

GestionadorCocheMenu& ConstruirEscaparateCoches(engine::Scene& escena, const OpcionesEscaparate& opciones = {});

}  // namespace scenes
