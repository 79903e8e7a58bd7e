/*
 * Counts what happens in a race by comparing each car's flags with those of the frame before, so a
 * state that lasts many frames counts once, when it begins. Empezar stores pointers to the race
 * logic and the cars, which must stay alive while frames are counted. DespuesDelFotograma then
 * runs after each frame, updates the counters and records a lap when the lap number moves on. The
 * totals are summed on request.
 */
#include "corvanta-sim/EstadisticasCarrera.hpp"

#include "game/ControlVehiculos/ControlCoche.hpp"
#include "game/ControlVehiculos/Neumaticos.hpp"
#include "game/ControlVehiculos/Waypoint.hpp"
#include "game/Principales/Cronometro.hpp"

namespace sim {

void EstadisticasCarrera::Empezar(const GameLogic& logica, const std::array<ControlCoche*, numero_coches>& coches,
                                  int vueltas) {
  logica_ = &logica;
  for (int i = 0; i < numero_coches; ++i) {
    const auto k = static_cast<std::size_t>(i);
    control_[k] = coches[k];
    // -1 means not on the apron, because 0 is a valid game time.
    desde_apron_[k] = -1.0;
  }
  vueltas_.clear();
  // The capacity reserved here is also the limit on the laps recorded later.
  vueltas_.reserve(static_cast<std::size_t>(vueltas > 0 ? vueltas : 0));
}

bool EstadisticasCarrera::EnApron(const ControlCoche& coche) {
  const Waypoint* activo = coche.GetWaypointActivo();
  // The lane number alone would also match cars in the pit lane or at its exit, which the
  // waypoint's flags rule out. A car without an active waypoint does not count.
  return coche.GetCarrilActual() == ControlCoche::carril_pitlane && !coche.GetColisionando() && activo &&
         !activo->GetEstamosPitLane() && !activo->GetPuntoSalidaPitLane();
}

void EstadisticasCarrera::DespuesDelFotograma(double ahora) {
  ahora_ = ahora;
  for (int i = 0; i < numero_coches; ++i) {
    const auto k = static_cast<std::size_t>(i);
    const ControlCoche* c = control_[k];
    if (!c) continue;
    if (c->GetColisionando() && !colisionando_[k]) {
      ++coches_[k].colisiones;
      if (ahora <= segundos_salida) ++colisiones_salida_;
    }
    colisionando_[k] = c->GetColisionando();
    if (c->adelantando && !adelantando_[k]) ++coches_[k].adelantamientos;
    adelantando_[k] = c->adelantando;
    if (c->GetFalloMotor() && !fallo_motor_[k]) ++coches_[k].fallos_motor;
    fallo_motor_[k] = c->GetFalloMotor();
    const bool en_apron = c->soy_ia && EnApron(*c);
    if (!en_apron) {
      desde_apron_[k] = -1.0;
    } else if (desde_apron_[k] < 0.0) {
      // Set only on the first frame there, so the time keeps running: on at 50.0 and still on at
      // 52.0 makes 2.0 s, which is stranded. One frame off the apron starts it afresh.
      desde_apron_[k] = ahora;
    }
  }

  // The race logic counts at most one lap of the user's car a frame; the race clock still holds
  // the time of the lap just completed in the frame that completed it.
  const ControlCoche* usuario = control_[0];
  // `vuelta_` is the lap being driven: it starts at 1, so lap 1 is recorded when the race logic
  // reaches 2.
  if (!usuario || !logica_ || logica_->GetLap() <= vuelta_) return;
  Vuelta v;
  v.numero = vuelta_;
  v.segundos = logica_->script_cronometro ? logica_->script_cronometro->tiempo_crono : 0.0f;
  v.neumaticos = usuario->script_neumaticos ? static_cast<int>(usuario->script_neumaticos->GetNeumaticosMontados()) : 0;
  v.parada = usuario->GetNumeroParadas() != paradas_usuario_;
  // Pushing only within the reserved capacity avoids a reallocation; a lap beyond it is dropped,
  // though the stop count and lap number still move on.
  if (vueltas_.size() < vueltas_.capacity()) vueltas_.push_back(v);
  paradas_usuario_ = usuario->GetNumeroParadas();
  vuelta_ = logica_->GetLap();
}

int EstadisticasCarrera::CochesVaradosEnApron() const {
  int n = 0;
  for (double desde : desde_apron_) {
    if (desde >= 0.0 && ahora_ - desde >= segundos_apron_varado) ++n;
  }
  return n;
}

int EstadisticasCarrera::TotalColisiones() const {
  int n = 0;
  for (const Coche& c : coches_) n += c.colisiones;
  return n;
}

int EstadisticasCarrera::TotalAdelantamientos() const {
  int n = 0;
  for (const Coche& c : coches_) n += c.adelantamientos;
  return n;
}

int EstadisticasCarrera::TotalFallosMotor() const {
  int n = 0;
  for (const Coche& c : coches_) n += c.fallos_motor;
  return n;
}

}  // namespace sim
