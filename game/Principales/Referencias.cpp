/*
 * Gathers the race scene's main components into static pointers, so that other code reaches them
 * without searching the scene. Awake fills them from one shared object, plus the user's car found
 * by its tag, and OnDestroy empties them again.
 */
#include "game/Principales/Referencias.hpp"

#include "engine/core/Engine.hpp"
#include "game/ControlVehiculos/ControlCoche.hpp"
#include "game/ControlVehiculos/ModificadorVelocidadVehiculos.hpp"
#include "game/GUI/ControlCocheUsuario.hpp"
#include "game/GUI/GUICarrera.hpp"
#include "game/GUI/MensajesCarrera.hpp"
#include "game/Principales/ClimaCarrera.hpp"
#include "game/Principales/ControlCamara.hpp"
#include "game/Principales/GameLogic.hpp"
#include "game/Principales/GestionadorSalida.hpp"
#include "game/Principales/InstanciadorPlayers.hpp"

// Being static, these are shared by the whole program and outlast the scene; they only point at
// components and do not own them.
GameLogic* Referencias::script_gamelogic = nullptr;
InstanciadorPlayers* Referencias::script_instanciador_players = nullptr;
GestionadorSalida* Referencias::script_gestionar_salida = nullptr;
ControlCoche* Referencias::script_coche_player = nullptr;
ModificadorVelocidadVehiculos* Referencias::script_modificador_velocidad = nullptr;
ClimaCarrera* Referencias::script_clima_carrera = nullptr;
GUICarrera* Referencias::script_gui_carrera = nullptr;
MensajesCarrera* Referencias::script_mensajes_carrera = nullptr;
ControlCamara* Referencias::script_control_camara = nullptr;
ControlCocheUsuario* Referencias::script_control_coche_usuario = nullptr;

void Referencias::Awake() {
  engine::Object* gamelogic = scene().Find(nombre_objeto_gamelogic);
  script_gamelogic = gamelogic->GetComponent<GameLogic>();
  script_instanciador_players = gamelogic->GetComponent<InstanciadorPlayers>();
  script_gestionar_salida = gamelogic->GetComponent<GestionadorSalida>();
  script_modificador_velocidad = gamelogic->GetComponent<ModificadorVelocidadVehiculos>();
  script_clima_carrera = gamelogic->GetComponent<ClimaCarrera>();
  script_gui_carrera = gamelogic->GetComponent<GUICarrera>();
  script_mensajes_carrera = gamelogic->GetComponent<MensajesCarrera>();
  script_control_coche_usuario = gamelogic->GetComponent<ControlCocheUsuario>();
  script_control_camara = gamelogic->GetComponent<ControlCamara>();
  // The user's car is not part of that shared object: InstanciadorPlayers creates it in its own
  // Awake, which therefore has to run before this lookup. With no tagged car the pointer is null.
  engine::Object* player = scene().FindWithTag(tag_coche_player);
  script_coche_player = player ? player->GetComponent<ControlCoche>() : nullptr;
}

void Referencias::OnDestroy() { Limpiar(); }

// Clears every pointer so that none is left aimed at a component of a destroyed scene. It does not
// check who filled them, so it has to run before a following instance's Awake, or it would wipe
// the new values. A pointer added to the class needs its line here too.
void Referencias::Limpiar() {
  script_gamelogic = nullptr;
  script_instanciador_players = nullptr;
  script_gestionar_salida = nullptr;
  script_coche_player = nullptr;
  script_modificador_velocidad = nullptr;
  script_clima_carrera = nullptr;
  script_gui_carrera = nullptr;
  script_mensajes_carrera = nullptr;
  script_control_camara = nullptr;
  script_control_coche_usuario = nullptr;
}
