/*
 * Hides all the items at the start, then a routine reveals them in order and finally refreshes the
 * money display.
 */
#include "game/Menus/ListadoResumenCarrera.hpp"

#include "engine/core/Engine.hpp"
#include "engine/ui/Image.hpp"
#include "game/GUI/HUDDinero.hpp"

void ListadoResumenCarrera::Start() {
  for (engine::ui::Image* elemento : array_lista_elementos) {
    if (elemento) elemento->object().SetActive(false);
  }
  StartRoutine(MostrarElementos());
}

engine::Routine ListadoResumenCarrera::MostrarElementos() {
  for (engine::ui::Image* elemento : array_lista_elementos) {
    // The wait precedes each item, the first included, and an empty entry still takes its turn.
    co_await engine::WaitSeconds(retardo);
    if (elemento) elemento->object().SetActive(true);
  }
  ActualizarHUDDinero();
}

void ListadoResumenCarrera::ActualizarHUDDinero() {
  if (script_hud_dinero) script_hud_dinero->ActualizarHUDDinero(true);
}
