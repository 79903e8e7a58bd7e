#include "game/Principales/GrabadorInformeCarrera.hpp"

#include <cstdint>

#include "engine/core/Engine.hpp"
#include "game/ControlVehiculos/AjustesCoche.hpp"
#include "game/ControlVehiculos/ControlCoche.hpp"
#include "game/ControlVehiculos/Neumaticos.hpp"
#include "game/ControlVehiculos/TiposCarrera.hpp"
#include "game/ControlVehiculos/Waypoint.hpp"
#include "game/GUI/ControlCocheUsuario.hpp"
#include "game/Principales/ClimaCarrera.hpp"
#include "game/Principales/Cronometro.hpp"
#include "game/Principales/DatosPersistentes/DatosCoches.hpp"
#include "game/Principales/DatosPersistentes/DatosGenerales.hpp"
#include "game/Principales/GameLogic.hpp"
#include "game/Principales/InformeCarrera.hpp"
#include "game/Principales/InstanciadorPlayers.hpp"
#include "game/Principales/Referencias.hpp"

namespace {

constexpr int indice_usuario = 0;

int NeumaticosMontados(const ControlCoche& coche) {
  return coche.script_neumaticos ? static_cast<int>(coche.script_neumaticos->GetNeumaticosMontados()) : 0;
}

}  // namespace

void GrabadorInformeCarrera::Start() {
  script_gamelogic_ = GetComponent<GameLogic>();
  script_clima_carrera_ = GetComponent<ClimaCarrera>();
  script_control_coche_usuario_ = Referencias::script_control_coche_usuario;
  if (const InstanciadorPlayers* campo = GetComponent<InstanciadorPlayers>()) coches_ = campo->GetScriptsCochesPlayers();
  entrenamiento_ = DatosGenerales::modo == static_cast<int>(TipoModo::entrenamiento);
  // The last race is forgotten as soon as the next one is on the grid.
  InformeCarrera::Actual().Empezar(entrenamiento_, entrenamiento_ ? 0 : DatosGenerales::numero_vueltas_circuito);
}

void GrabadorInformeCarrera::LateUpdate() {
  if (terminada_ || !script_gamelogic_) return;
  if (!empezada_) {
    if (script_gamelogic_->GetFinalCarrera()) {
      Terminar();  // retired before the lights went out
      return;
    }
    if (!script_gamelogic_->crono_iniciado) return;
    EmpezarCarrera();
  }
  // The last lap is completed in the very frame that ends the race.
  const int completadas = script_gamelogic_->GetLap() - 1;
  if (completadas > vueltas_anotadas_) AnotarVuelta(completadas);
  if (script_gamelogic_->GetFinalCarrera()) {
    Terminar();
    return;
  }
  SeguirClima();
  SeguirCoches();
  SeguirCarrilUsuario();
  SeguirPosiciones();
}

void GrabadorInformeCarrera::EmpezarCarrera() {
  empezada_ = true;
  // Again, now that the lap count of the race is settled.
  InformeCarrera::Actual().Empezar(entrenamiento_, entrenamiento_ ? 0 : DatosGenerales::numero_vueltas_circuito);
  inicio_ = script_gamelogic_->script_cronometro ? script_gamelogic_->script_cronometro->start_time
                                                 : engine().time().now();
  vueltas_anotadas_ = script_gamelogic_->GetLap() - 1;
  for (int i = 0; i < numero_coches; ++i) {
    const auto k = static_cast<std::size_t>(i);
    const ControlCoche* coche = coches_[k];
    paradas_anotadas_[k] = coche ? coche->GetNumeroParadas() : 0;
    colisionando_[k] = coche && coche->GetColisionando();
    fallo_motor_[k] = coche && coche->GetFalloMotor();
    paradas_calculo_[k] = paradas_anotadas_[k];
  }
  // A lane picked on the grid is where the car starts, not a lane change.
  cambios_carril_usuario_ = script_control_coche_usuario_ ? script_control_coche_usuario_->numero_cambios_carril : 0;
  carril_usuario_ = coches_[indice_usuario] ? coches_[indice_usuario]->GetCarrilActual() : 0;
  calculos_posiciones_ = script_gamelogic_->numero_calculos_posiciones;
  orden_conocido_ = false;  // the grid order is no race order
  // Dry and rainless at the start: a race that starts in the rain records it at once.
  lloviendo_ = false;
  sin_lluvia_ = true;
  pista_mojada_ = false;
  pista_seca_ = true;
}

float GrabadorInformeCarrera::TiempoCarrera() const {
  if (!empezada_) return 0.0f;
  const double t = engine().time().now() - inicio_;
  return t > 0.0 ? static_cast<float>(t) : 0.0f;
}

void GrabadorInformeCarrera::Anotar(EventoCarrera evento) {
  // Once the last lap is completed the user drives no further lap: a stop still under way at the
  // end belongs to the last one.
  const int previstas = InformeCarrera::Actual().VueltasPrevistas();
  const int vuelta = script_gamelogic_->GetLap();
  evento.vuelta = previstas > 0 && vuelta > previstas ? previstas : vuelta;
  evento.tiempo = TiempoCarrera();
  InformeCarrera::Actual().AnotarEvento(evento);
}

void GrabadorInformeCarrera::AnotarVuelta(int vuelta) {
  vueltas_anotadas_ = vuelta;
  VueltaInforme v;
  v.vuelta = vuelta;
  // The race clock still holds the lap just completed in the frame that completed it.
  v.tiempo_vuelta_usuario = script_gamelogic_->script_cronometro ? script_gamelogic_->script_cronometro->tiempo_crono : 0.0f;
  v.tiempo_carrera = TiempoCarrera();
  if (const ControlCoche* usuario = coches_[indice_usuario]) {
    v.neumaticos = NeumaticosMontados(*usuario);
    if (const AjustesCoche* ajustes = usuario->script_ajustes_coche) {
      v.ajustes = {ajustes->GetAjustesMotor(), ajustes->GetAjustesTransmision(), ajustes->GetAjustesSuspension(),
                   ajustes->GetAjustesAerodinamica()};
    }
  }
  v.numero_coches_carrera = entrenamiento_ ? 1 : numero_coches;
  for (int i = 0; i < numero_coches; ++i) {
    const auto k = static_cast<std::size_t>(i);
    const ControlCoche* coche = coches_[k];
    if (!coche || i >= v.numero_coches_carrera) {
      v.posiciones[k] = -1;
      v.diferencias[k] = 0.0f;
      continue;
    }
    // Alone on the track a car leads its own run.
    const int posicion = entrenamiento_ ? 0 : coche->GetPosicion();
    v.posiciones[k] = static_cast<std::int8_t>(posicion);
    v.diferencias[k] = entrenamiento_ ? 0.0f : script_gamelogic_->GetDiferenciaTiempoCoche(posicion);
  }
  InformeCarrera::Actual().AnotarVuelta(v);
}

void GrabadorInformeCarrera::SeguirClima() {
  if (!script_clima_carrera_) return;
  // The weather's events belong to no car.
  constexpr int ningun_coche = -1;
  AnotarAlEmpezar(TipoEventoCarrera::lluvia_inicio, ningun_coche, script_clima_carrera_->GetLloviendo(), lloviendo_);
  AnotarAlEmpezar(TipoEventoCarrera::lluvia_fin, ningun_coche, !script_clima_carrera_->GetLloviendo(), sin_lluvia_);
  AnotarAlEmpezar(TipoEventoCarrera::pista_mojada, ningun_coche, !script_clima_carrera_->GetPistaSeca(), pista_mojada_);
  AnotarAlEmpezar(TipoEventoCarrera::pista_seca, ningun_coche, script_clima_carrera_->GetPistaSeca(), pista_seca_);
}

void GrabadorInformeCarrera::AnotarParada(int indice, const ControlCoche& coche) {
  EventoCarrera e;
  e.tipo = TipoEventoCarrera::parada_boxes;
  e.indice_carrera = indice;
  // A stop still under way fits, for the user, the compound chosen for it; a computer car's new
  // tyres went on as it stopped.
  e.neumaticos = coche.GetEnParada() && coche.soy_player ? DatosCoches::neumaticos_seleccionados
                                                          : NeumaticosMontados(coche);
  e.segundos = coche.GetTiempoParada();
  Anotar(e);
  ++paradas_anotadas_[static_cast<std::size_t>(indice)];
}

void GrabadorInformeCarrera::AnotarAlEmpezar(TipoEventoCarrera tipo, int indice, bool ahora, bool& antes) {
  if (ahora && !antes) {
    EventoCarrera e;
    e.tipo = tipo;
    e.indice_carrera = indice;
    Anotar(e);
  }
  antes = ahora;
}

bool GrabadorInformeCarrera::EnBoxes(const ControlCoche& coche) {
  const Waypoint* activo = coche.GetWaypointActivo();
  return coche.GetEnParada() || (activo && (activo->GetEstamosPitLane() || activo->GetPuntoSalidaPitLane()));
}

void GrabadorInformeCarrera::SeguirCoches() {
  for (int i = 0; i < numero_coches; ++i) {
    const auto k = static_cast<std::size_t>(i);
    const ControlCoche* coche = coches_[k];
    if (!coche) continue;
    if (!coche->GetEnParada() && coche->GetNumeroParadas() > paradas_anotadas_[k]) AnotarParada(i, *coche);
    AnotarAlEmpezar(TipoEventoCarrera::accidente, i, coche->GetColisionando(), colisionando_[k]);
    AnotarAlEmpezar(TipoEventoCarrera::fallo_motor, i, coche->GetFalloMotor(), fallo_motor_[k]);
  }
}

void GrabadorInformeCarrera::SeguirCarrilUsuario() {
  const ControlCoche* usuario = coches_[indice_usuario];
  if (!usuario || !script_control_coche_usuario_) return;
  const int pulsaciones = script_control_coche_usuario_->numero_cambios_carril;
  const int carril = usuario->GetCarrilActual();
  // A press of the lane the car is already in moves nothing; the car's own moves (to the centre
  // for the pit entry, to the apron after a crash or a stop) are not the user's.
  if (pulsaciones != cambios_carril_usuario_ && carril != carril_usuario_) {
    EventoCarrera e;
    e.tipo = TipoEventoCarrera::cambio_carril;
    e.indice_carrera = indice_usuario;
    e.carril = carril;
    Anotar(e);
  }
  cambios_carril_usuario_ = pulsaciones;
  carril_usuario_ = carril;
}

void GrabadorInformeCarrera::SeguirPosiciones() {
  const int calculos = script_gamelogic_->numero_calculos_posiciones;
  if (calculos == calculos_posiciones_) return;
  calculos_posiciones_ = calculos;
  std::array<int, numero_coches> ahora{};
  std::array<bool, numero_coches> por_boxes{};
  for (int i = 0; i < numero_coches; ++i) {
    const auto k = static_cast<std::size_t>(i);
    const ControlCoche* coche = coches_[k];
    ahora[k] = coche ? coche->GetPosicion() : -1;
    // Through the pits since the last order: in them now, or a stop made meanwhile (the user's
    // car, whose passing of the nodes makes the orders, makes none while it is in the pits).
    por_boxes[k] = coche && (EnBoxes(*coche) || coche->GetNumeroParadas() != paradas_calculo_[k]);
    paradas_calculo_[k] = coche ? coche->GetNumeroParadas() : 0;
  }
  const auto u = static_cast<std::size_t>(indice_usuario);
  if (orden_conocido_ && !por_boxes[u]) {
    for (int i = 1; i < numero_coches; ++i) {
      const auto k = static_cast<std::size_t>(i);
      if (!coches_[k] || por_boxes[k]) continue;
      const bool delante_antes = posiciones_[k] < posiciones_[u];
      const bool delante_ahora = ahora[k] < ahora[u];
      if (delante_antes == delante_ahora) continue;
      EventoCarrera e;
      e.tipo = TipoEventoCarrera::adelantamiento;
      e.indice_carrera = delante_ahora ? i : indice_usuario;
      e.adelantado = delante_ahora ? indice_usuario : i;
      Anotar(e);
    }
  }
  posiciones_ = ahora;
  orden_conocido_ = true;
}

void GrabadorInformeCarrera::Terminar() {
  terminada_ = true;
  InformeCarrera& informe = InformeCarrera::Actual();
  if (empezada_) {
    for (int i = 0; i < numero_coches; ++i) {
      const auto k = static_cast<std::size_t>(i);
      const ControlCoche* coche = coches_[k];
      while (coche && coche->GetNumeroParadas() > paradas_anotadas_[k]) AnotarParada(i, *coche);
    }
  }
  // A training run ends only by retiring: that is its end, not a retirement.
  if (DatosGenerales::abandonar_carrera && !entrenamiento_) informe.MarcarAbandono();
}
