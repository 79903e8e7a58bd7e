#pragma once
// The race registry: process-wide references to the race controllers on the scene object
// "GameLogic" and to the user's car, through which the race components of a race scene reach one
// another. A component of the race scene fills it at creation, after the field setup has created
// the cars and before any component's first frame, and empties it when the scene goes.

#include "engine/core/Component.hpp"

class ControlCoche;
class GameLogic;
class GestionadorSalida;
class InstanciadorPlayers;
class ClimaCarrera;
class ModificadorVelocidadVehiculos;
// Controllers of the race interface; their references stay empty until those components exist.
class ControlCamara;
class ControlCocheUsuario;
class GUICarrera;
class MensajesCarrera;

class Referencias : public engine::Component {
 public:
  inline static const char* const nombre_objeto_gamelogic = "GameLogic";
  inline static const char* const tag_coche_player = "Player";

  void Awake() override;
  void OnDestroy() override;

  // Empties every reference (the scene that filled them is going).
  static void Limpiar();

  static GameLogic* script_gamelogic;
  static InstanciadorPlayers* script_instanciador_players;
  static GestionadorSalida* script_gestionar_salida;
  static ControlCoche* script_coche_player;
  // The target-speed model and the race weather.
  static ModificadorVelocidadVehiculos* script_modificador_velocidad;
  static ClimaCarrera* script_clima_carrera;
  // The race HUD, race messages, cameras and the user's race controls.
  static GUICarrera* script_gui_carrera;
  static MensajesCarrera* script_mensajes_carrera;
  static ControlCamara* script_control_camara;
  static ControlCocheUsuario* script_control_coche_usuario;
};
