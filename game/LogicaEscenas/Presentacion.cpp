/*
 * Starts the delayed load of the main menu as a routine.
 */
#include "game/LogicaEscenas/Presentacion.hpp"

#include "game/Utilidades/NombresEscenas.hpp"
#include "game/Utilidades/Utilidades.hpp"

void Presentacion::Start() {
  StartRoutine(Utilidades::CargarEscena(NombresEscenas::menu_principal, retardo_menu_principal));
}
