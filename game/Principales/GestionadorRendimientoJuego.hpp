#pragma once
// The race's detail manager: it holds the race cars' controllers, taken from the field setup
// before the first frame, and tells every car which wheel model suits the camera's distance step
// (the far steps show cheap wheels). In training only the user's car exists, so only it is told.

#include <array>

#include "engine/core/Component.hpp"

class ControlCoche;
class InstanciadorPlayers;

class GestionadorRendimientoJuego : public engine::Component {
 public:
  static constexpr int numero_coches = 20;

  void Start() override;

  // Every race car shows the wheels of camera step `estado_camara`.
  void EstablecerDetalleCoches(int estado_camara);

  InstanciadorPlayers* script_instanciador_players = nullptr;  // the field setup (scene; else the registry's)
  // By race index; empty slots where a car does not exist (training).
  std::array<ControlCoche*, numero_coches> array_scripts_coches{};
};
