/*
 * Switches an icon according to the contracted driver's unspent experience, first after a delay
 * started by Start and later whenever ActualizarEstadoIconoExperienciaPiloto is called.
 */
#include "game/GUI/LogicaIconoAlertaExperienciaPiloto.hpp"

#include "game/Principales/DatosPersistentes/DatosPilotos.hpp"

void LogicaIconoAlertaExperienciaPiloto::Start() {
  if (icono_experiencia_disponible_piloto) icono_experiencia_disponible_piloto->SetActive(false);
  StartRoutine(MostrarTrasRetardo());
}

engine::Routine LogicaIconoAlertaExperienciaPiloto::MostrarTrasRetardo() {
  co_await engine::WaitSeconds(retardo_aparicion);
  // The points are read after the wait, not before it, so any spent in the meantime no longer
  // bring the icon up.
  if (HayExperienciaDisponible() && icono_experiencia_disponible_piloto) {
    icono_experiencia_disponible_piloto->SetActive(true);
  }
}

bool LogicaIconoAlertaExperienciaPiloto::HayExperienciaDisponible() {
  return DatosPilotos::GetExperienciaDisponiblePiloto(DatosPilotos::GetPilotoContratado()) > 0;
}

void LogicaIconoAlertaExperienciaPiloto::ActualizarEstadoIconoExperienciaPiloto() {
  if (icono_experiencia_disponible_piloto) icono_experiencia_disponible_piloto->SetActive(HayExperienciaDisponible());
}
