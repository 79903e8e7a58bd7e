/*
 * Fills in the controller link, then in Start hides whichever of the two effect objects is set and
 * disables itself.
 */
#include "game/ControlVehiculos/EfectoEstelaTierra.hpp"

#include "engine/core/Object.hpp"
#include "game/ControlVehiculos/ControlCoche.hpp"

void EfectoEstelaTierra::Awake() {
  if (!script_coche) script_coche = GetComponent<ControlCoche>();
}

void EfectoEstelaTierra::Start() {
  if (particulas_estela_tierra) particulas_estela_tierra->SetActive(false);
  if (particulas_laterales) particulas_laterales->SetActive(false);
  SetEnabled(false);
}
