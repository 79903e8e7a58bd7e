/*
 * Hides a guide mark at scene start once its stored flag is 1; a press during the scene only
 * writes that flag, so the mark goes at the next start.
 */
#include "game/LogicaEscenas/GestionadorIndicadorRutaCampeonato.hpp"

#include "engine/core/Object.hpp"
#include "game/ControlVehiculos/TiposCarrera.hpp"
#include "game/Principales/DatosPersistentes/DatosGenerales.hpp"

void GestionadorIndicadorRutaCampeonato::Start() {
  if (DatosGenerales::GetIndicadorCampeonatoMostrado(indice_indicador) == 1) object().SetActive(false);
}

void GestionadorIndicadorRutaCampeonato::IndicadorMostrado() {
  if (DatosGenerales::modo != static_cast<int>(TipoModo::carrera)) return;
  DatosGenerales::SetIndicadorCampeonatoMostrado(indice_indicador, 1);
}
