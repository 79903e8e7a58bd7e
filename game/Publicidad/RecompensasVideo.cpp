/*
 * Finds and repairs the most worn component of a car, and keeps a pending power reward per car in
 * the preferences, where it lasts until ConsumirPotenciaExtra takes it.
 */
#include "game/Publicidad/RecompensasVideo.hpp"

#include <string>

#include "engine/prefs/Preferences.hpp"
#include "game/Principales/DatosPersistentes/AlmacenDatos.hpp"
#include "game/Principales/DatosPersistentes/DatosCoches.hpp"

namespace {
std::string Clave(int indice_coche) { return RecompensasVideo::clave_potencia_extra + std::to_string(indice_coche); }
}  // namespace

int RecompensasVideo::ComponenteMasGastado(int indice_coche) {
  int peor = -1;
  int estado_peor = DatosCoches::estado_mantenimiento_perfecto;
  for (int i = 0; i < DatosCoches::numero_componentes_mantenimiento; ++i) {
    const int estado = DatosCoches::GetEstadoMantenimiento(i, indice_coche);
    // The strict comparison keeps the first of equals: states of perfect, 5 and 5 give index 1. If
    // all are perfect, the result stays -1.
    if (estado < estado_peor) {
      estado_peor = estado;
      peor = i;
    }
  }
  return peor;
}

int RecompensasVideo::ConcederMantenimientoGratuito(int indice_coche) {
  const int peor = ComponenteMasGastado(indice_coche);
  if (peor >= 0) {
    // The chosen component is below perfect, so one step up cannot exceed it.
    DatosCoches::SetEstadoMantenimiento(peor, DatosCoches::GetEstadoMantenimiento(peor, indice_coche) + 1, indice_coche);
  }
  return peor;
}

bool RecompensasVideo::GetPotenciaExtraPendiente(int indice_coche) {
  return AlmacenDatos::Prefs().GetInt(Clave(indice_coche), 0) != 0;
}

// A flag, not a count: granting twice still leaves one reward.
void RecompensasVideo::ConcederPotenciaExtra(int indice_coche) { AlmacenDatos::Prefs().SetInt(Clave(indice_coche), 1); }

bool RecompensasVideo::ConsumirPotenciaExtra(int indice_coche) {
  if (!GetPotenciaExtraPendiente(indice_coche)) return false;
  AlmacenDatos::Prefs().SetInt(Clave(indice_coche), 0);
  return true;
}
