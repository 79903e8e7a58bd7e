#pragma once
// What the simulator counts in a race besides its results table, for balancing: the collisions and
// overtaking lane changes each car begins, its engine failures, the user's laps with the compound
// it ran them on, and the computer cars that finish the race stranded on the apron. It follows the
// field from outside after every frame and only reads the cars, so a race counted is the very race
// uncounted; once the race runs it allocates nothing.

#include <array>
#include <vector>

#include "game/Principales/GameLogic.hpp"

class ControlCoche;

namespace sim {

class EstadisticasCarrera {
 public:
  static constexpr int numero_coches = GameLogic::numero_coches;
  // The opening of a race, game seconds from the scene's start: the lights (7 s) and most of the
  // first lap, where a field that starts badly piles up.
  static constexpr double segundos_salida = 33.0;
  // A computer car in lane 3 outside a collision and outside the pit lane is on its way back to
  // its lane; one still there this long is stranded.
  static constexpr double segundos_apron_varado = 2.0;

  struct Coche {
    int colisiones = 0;
    int adelantamientos = 0;  // lane changes to get past the car ahead
    int fallos_motor = 0;
  };
  struct Vuelta {
    int numero = 0;      // 1 for the first lap
    float segundos = 0.0f;  // as the race clock timed it
    int neumaticos = 0;  // TipoNeumatico mounted when the lap ended
    bool parada = false;  // the user stopped in the pits during the lap
  };

  // Before the race's first frame, once the race scene is loaded: the race logic, the field by
  // race index, and the race's laps.
  void Empezar(const GameLogic& logica, const std::array<ControlCoche*, numero_coches>& coches, int vueltas);
  void DespuesDelFotograma(double ahora);

  const std::array<Coche, numero_coches>& coches() const { return coches_; }
  const std::vector<Vuelta>& vueltas_usuario() const { return vueltas_; }
  int colisiones_salida() const { return colisiones_salida_; }
  // Computer cars stranded on the apron now (at the end of the race, those that finish there).
  int CochesVaradosEnApron() const;
  int TotalColisiones() const;
  int TotalAdelantamientos() const;
  int TotalFallosMotor() const;

 private:
  static bool EnApron(const ControlCoche& coche);

  const GameLogic* logica_ = nullptr;
  std::array<const ControlCoche*, numero_coches> control_{};
  std::array<Coche, numero_coches> coches_{};
  std::array<bool, numero_coches> colisionando_{};
  std::array<bool, numero_coches> adelantando_{};
  std::array<bool, numero_coches> fallo_motor_{};
  std::array<double, numero_coches> desde_apron_{};  // game s the car has been on the apron since; < 0 not there
  std::vector<Vuelta> vueltas_;
  int colisiones_salida_ = 0;
  int vuelta_ = 1;
  int paradas_usuario_ = 0;
  double ahora_ = 0.0;
};

}  // namespace sim
