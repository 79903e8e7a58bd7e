/*
 * Hides a warning icon on Start, then decides its state from the selected car's maintenance
 * values, once after a delay and again on each outside call to ActualizarEstadoIconoMantenimiento.
 */
#include "game/GUI/LogicaIconoAlertaMantenimiento.hpp"

#include "engine/core/Object.hpp"
#include "game/Principales/DatosPersistentes/DatosCoches.hpp"

void LogicaIconoAlertaMantenimiento::Start() {
  if (icono_atencion_mantenimiento) icono_atencion_mantenimiento->SetActive(false);
  StartRoutine(Aparicion());
}

engine::Routine LogicaIconoAlertaMantenimiento::Aparicion() {
  co_await engine::WaitSeconds(retardo_aparicion);
  ActualizarEstadoIconoMantenimiento();
}

void LogicaIconoAlertaMantenimiento::ActualizarEstadoIconoMantenimiento() {
  coche_seleccionado = DatosCoches::GetCocheSeleccionado();
  // Cleared first so a repaired car loses the warning; then a single component is enough to raise
  // it, at 7 but not at 8.
  mostrar_aviso_mantenimiento = false;
  for (int i = 0; i < DatosCoches::numero_componentes_mantenimiento; ++i) {
    if (DatosCoches::GetEstadoMantenimiento(i, coche_seleccionado) <= estado_aviso_mantenimiento) {
      mostrar_aviso_mantenimiento = true;
    }
  }
  if (icono_atencion_mantenimiento) icono_atencion_mantenimiento->SetActive(mostrar_aviso_mantenimiento);
}
