#pragma once
// Helpers for whole races headless: a scripted user who pits when its tyres, tank or engine ask
// for it and picks the centre lane when its car waits on the apron, and an observer that follows
// every car frame by frame (collisions and lane changes begun, stops, progress) and checks the
// race-wide lane-change lock.

#include <gtest/gtest.h>

#include <array>

#include "game/ControlVehiculos/ControlCoche.hpp"
#include "game/ControlVehiculos/DepositoGasolina.hpp"
#include "game/ControlVehiculos/Neumaticos.hpp"
#include "game/ControlVehiculos/Waypoint.hpp"
#include "game/Principales/DatosPersistentes/DatosCoches.hpp"
#include "game/Principales/DatosPersistentes/DatosGenerales.hpp"
#include "game/Principales/GameLogic.hpp"

namespace carrera_test {

inline constexpr int kNumeroCoches = GameLogic::numero_coches;

// The user as a player would play without the race HUD: it presses the pit button when the car
// needs tyres, fuel or an engine, and once its car waits on the apron after a stop or a crash it
// presses the centre-lane button (which takes the lane-change flag for 3 s, as the buttons do).
class UsuarioPrueba {
 public:
  static constexpr float neumaticos_para_parar = 25.0f;  // percent
  static constexpr float gasolina_para_parar = 20.0f;    // percent
  static constexpr float duracion_cambio_carril = 3.0f;  // s the lane buttons hold the flag
  static constexpr int carril_elegido = 1;

  // Called before every frame.
  void AntesDelFotograma(ControlCoche& coche, const GameLogic& logica, double ahora) {
    if (cambiando_carril_ && ahora - inicio_cambio_ > duracion_cambio_carril) {
      cambiando_carril_ = false;
      DatosCoches::coche_adelantando = false;
    }
    const bool quedan_vueltas = logica.GetLap() < DatosGenerales::numero_vueltas_circuito;
    const bool necesita_parar = coche.script_neumaticos->GetEstadoNeumaticos() < neumaticos_para_parar ||
                                coche.script_deposito_gasolina->GetEstadoDepositoGasolina() < gasolina_para_parar ||
                                coche.GetFalloMotor();
    if (!coche.GetIrABoxes() && quedan_vueltas && necesita_parar) coche.SetIrABoxes(true);

    const Waypoint* activo = coche.GetWaypointActivo();
    const bool en_apron = coche.GetCarrilActual() == ControlCoche::carril_pitlane && !coche.GetColisionando() &&
                          !activo->GetEstamosPitLane() && !activo->GetPuntoSalidaPitLane();
    if (en_apron && !cambiando_carril_ && !DatosCoches::coche_adelantando) {
      coche.SetCarrilActual(carril_elegido);
      DatosCoches::coche_adelantando = true;
      cambiando_carril_ = true;
      inicio_cambio_ = ahora;
      ++cambios_carril;
    }
  }

  int cambios_carril = 0;

 private:
  bool cambiando_carril_ = false;
  double inicio_cambio_ = 0.0;
};

// Follows the field of a championship race.
class ObservadorCarrera {
 public:
  static constexpr double intervalo_avance = 30.0;  // s of game time in which every car must pass a node

  explicit ObservadorCarrera(const std::array<ControlCoche*, kNumeroCoches>& coches) : coches_(coches) {}

  // Called after every frame.
  void DespuesDelFotograma(double ahora) {
    int cambiando = 0;
    for (int i = 0; i < kNumeroCoches; ++i) {
      const auto k = static_cast<std::size_t>(i);
      const ControlCoche& c = *coches_[k];
      if (c.GetColisionando() && !colisionando_[k]) ++colisiones[k];
      colisionando_[k] = c.GetColisionando();
      if (c.adelantando && !adelantando_[k]) ++adelantamientos[k];
      adelantando_[k] = c.adelantando;
      if (c.adelantando) ++cambiando;
      if (c.GetEnParada() && !en_parada_[k]) {
        tiempo_minimo_parada = std::min(tiempo_minimo_parada, c.GetTiempoParada());
        tiempo_maximo_parada = std::max(tiempo_maximo_parada, c.GetTiempoParada());
      }
      en_parada_[k] = c.GetEnParada();
    }
    // One computer car at a time changes lanes, and only under the race-wide flag.
    if (cambiando > 1 || (cambiando == 1 && !DatosCoches::coche_adelantando)) ++violaciones_bloqueo;

    if (ahora >= siguiente_control_) {
      for (int i = 0; i < kNumeroCoches; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const int d = coches_[k]->GetDistanciaRecorrida();
        if (controles > 0 && d <= distancia_control_[k]) {
          ++coches_parados;
          ADD_FAILURE() << "car " << i << " passed no positioning node between " << ahora - intervalo_avance
                        << " s and " << ahora << " s (lane " << coches_[k]->GetCarrilActual() << ", speed "
                        << coches_[k]->GetVelocidad() << ")";
        }
        distancia_control_[k] = d;
      }
      ++controles;
      siguiente_control_ = ahora + intervalo_avance;
    }
  }

  int TotalColisiones() const { return Suma(colisiones); }
  int TotalAdelantamientos() const { return Suma(adelantamientos); }

  std::array<int, kNumeroCoches> colisiones{};
  std::array<int, kNumeroCoches> adelantamientos{};
  int violaciones_bloqueo = 0;
  int coches_parados = 0;
  int controles = 0;
  float tiempo_minimo_parada = 1e9f;
  float tiempo_maximo_parada = 0.0f;

 private:
  static int Suma(const std::array<int, kNumeroCoches>& a) {
    int s = 0;
    for (int v : a) s += v;
    return s;
  }

  std::array<ControlCoche*, kNumeroCoches> coches_;
  std::array<bool, kNumeroCoches> colisionando_{};
  std::array<bool, kNumeroCoches> adelantando_{};
  std::array<bool, kNumeroCoches> en_parada_{};
  std::array<int, kNumeroCoches> distancia_control_{};
  double siguiente_control_ = 0.0;
};

}  // namespace carrera_test
