/*
 * Passes the camera step on to the cars taken from the field setup in Start; before that the array
 * is empty and a call reaches no car.
 */
#include "game/Principales/GestionadorRendimientoJuego.hpp"

#include "game/ControlVehiculos/ControlCoche.hpp"
#include "game/Principales/InstanciadorPlayers.hpp"
#include "game/Principales/Referencias.hpp"

void GestionadorRendimientoJuego::Start() {
  // An assigned field setup wins over the registry's.
  if (!script_instanciador_players) script_instanciador_players = Referencias::script_instanciador_players;
  if (script_instanciador_players) array_scripts_coches = script_instanciador_players->GetScriptsCochesPlayers();
}

void GestionadorRendimientoJuego::EstablecerDetalleCoches(int estado_camara) {
  for (ControlCoche* coche : array_scripts_coches) {
    if (coche) coche->SwitchElementosCoche(estado_camara);
  }
}
