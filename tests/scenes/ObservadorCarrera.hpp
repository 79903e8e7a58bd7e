#pragma once
// For whole races headless: an observer that follows every car frame by frame (collisions and
// lane changes begun, stops, progress) and checks the race-wide lane-change lock of the computer
// cars. The user is the game's scripted user (driver/PoliticaUsuario.hpp).

#include <gtest/gtest.h>

#include <array>

#include "game/ControlVehiculos/ControlCoche.hpp"
#include "game/ControlVehiculos/DepositoGasolina.hpp"
#include "game/ControlVehiculos/Neumaticos.hpp"
#include "game/ControlVehiculos/Waypoint.hpp"
#include "game/GUI/ControlCocheUsuario.hpp"
#include "game/Principales/DatosPersistentes/DatosCoches.hpp"
#include "game/Principales/DatosPersistentes/DatosGenerales.hpp"
#include "game/Principales/GameLogic.hpp"

namespace carrera_test {

inline constexpr int kNumeroCoches = GameLogic::numero_coches;

// Follows the field of a championship race.
class ObservadorCarrera {
 public:
  static constexpr double intervalo_avance = 30.0;  // s of game time in which every car must pass a node

  // `usuario`: the user's lane buttons, whose lane changes the lock does not bind.
  ObservadorCarrera(const std::array<ControlCoche*, kNumeroCoches>& coches, const ControlCocheUsuario* usuario)
      : coches_(coches), usuario_(usuario) {}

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
    // One computer car at a time changes lanes, and only under the race-wide flag. A lane button
    // acts whoever holds the flag, as a player's press does, and the user's change clears the flag
    // when it ends: once the user's change has overlapped a computer car's, the lock is checked
    // again only when no car changes lanes any more.
    const bool usuario_cambiando = usuario_ && usuario_->GetAdelantando();
    if (usuario_cambiando && cambiando > 0) cruce_con_usuario_ = true;
    if (cambiando == 0 && !usuario_cambiando) cruce_con_usuario_ = false;
    if (cruce_con_usuario_) {
      ++fotogramas_cruce_usuario;
    } else if (cambiando > 1 || (cambiando == 1 && !DatosCoches::coche_adelantando)) {
      ++violaciones_bloqueo;
    }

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
  int fotogramas_cruce_usuario = 0;  // frames the lock went unchecked after a user's lane change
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
  const ControlCocheUsuario* usuario_;
  bool cruce_con_usuario_ = false;
  std::array<bool, kNumeroCoches> colisionando_{};
  std::array<bool, kNumeroCoches> adelantando_{};
  std::array<bool, kNumeroCoches> en_parada_{};
  std::array<int, kNumeroCoches> distancia_control_{};
  double siguiente_control_ = 0.0;
};

}  // namespace carrera_test
