#pragma once
// How the race went, lap by lap: the report the results screen charts, the simulator prints and the
// race log reads aloud. The race writes into it while it runs (at every lap the user's car completes,
// and at every event worth telling), the screens after the race read it. One report lives for the
// whole process and keeps the last race until the next one starts.
//
// Nothing here allocates once the report is made: the laps and events are fixed tables sized for
// the longest race, so recording costs a copy into a slot. A training run longer than the table keeps
// its first laps; a race with more events than the table keeps the first ones and counts the rest.

#include <array>
#include <cstdint>
#include <span>

enum class TipoEventoCarrera : std::uint8_t {
  parada_boxes,    // a car's pit stop is over: neumaticos = compound fitted, segundos = time stopped
  cambio_carril,   // the user's car moved to another lane: carril = the lane it moved to
  adelantamiento,  // indice_carrera passed adelantado; one of the two is the user's car
  accidente,       // indice_carrera crashed
  fallo_motor,     // indice_carrera's engine failed
  lluvia_inicio,   // it started to rain (indice_carrera = -1)
  lluvia_fin,      // the rain stopped
  pista_mojada,    // the track is wet
  pista_seca,      // the track is dry again
};

struct EventoCarrera {
  TipoEventoCarrera tipo = TipoEventoCarrera::parada_boxes;
  int vuelta = 1;          // the user's lap being driven when it happened, from 1
  float tiempo = 0.0f;     // seconds of race clock since the start
  int indice_carrera = -1; // the car it happened to, -1 for the weather
  int neumaticos = -1;     // pit stop: the compound fitted (TipoNeumatico value)
  float segundos = 0.0f;   // pit stop: seconds stopped
  int adelantado = -1;     // overtake: race index of the car passed
  int carril = -1;         // lane change: the lane moved to
};

struct VueltaInforme {
  static constexpr int numero_coches = 20;
  static constexpr int numero_ajustes = 4;  // engine, transmission, suspension, aerodynamics

  int vuelta = 1;                        // the lap just completed, from 1
  float tiempo_vuelta_usuario = 0.0f;    // seconds the user's car took for it
  float tiempo_carrera = 0.0f;           // seconds of race clock at its end
  int neumaticos = 0;                    // the compound the user's car ran it on
  std::array<int, numero_ajustes> ajustes{};  // the user's setup indices (training runs)
  int numero_coches_carrera = numero_coches;  // 1 in training
  // By race index: each car's position (0 = leader) and gap to the leader in seconds at that moment.
  std::array<std::int8_t, numero_coches> posiciones{};
  std::array<float, numero_coches> diferencias{};
};

class InformeCarrera {
 public:
  static constexpr int vueltas_maximas = 64;     // the longest championship race runs 35
  static constexpr int eventos_maximos = 4096;

  // Told of every event as it is recorded (the text race log listens here). Called from the race
  // frame: it must not allocate.
  using Oyente = void (*)(void* contexto, const EventoCarrera& evento);

  // The report of the current or last race.
  static InformeCarrera& Actual();

  // Forgets the last race; a new one starts recording. Keeps the tables.
  void Empezar(bool entrenamiento, int vueltas_previstas);
  void AnotarVuelta(const VueltaInforme& vuelta);
  void AnotarEvento(const EventoCarrera& evento);
  // The user retired: the report ends at the last lap and event recorded.
  void MarcarAbandono() { abandonada_ = true; }

  std::span<const VueltaInforme> Vueltas() const { return {vueltas_.data(), static_cast<std::size_t>(numero_vueltas_)}; }
  std::span<const EventoCarrera> Eventos() const { return {eventos_.data(), static_cast<std::size_t>(numero_eventos_)}; }
  bool Entrenamiento() const { return entrenamiento_; }
  bool Abandonada() const { return abandonada_; }
  int VueltasPrevistas() const { return vueltas_previstas_; }
  int EventosPerdidos() const { return eventos_perdidos_; }

  void SetOyente(Oyente oyente, void* contexto) {
    oyente_ = oyente;
    contexto_oyente_ = contexto;
  }

 private:
  std::array<VueltaInforme, vueltas_maximas> vueltas_{};
  std::array<EventoCarrera, eventos_maximos> eventos_{};
  int numero_vueltas_ = 0;
  int numero_eventos_ = 0;
  int eventos_perdidos_ = 0;
  int vueltas_previstas_ = 0;
  bool entrenamiento_ = false;
  bool abandonada_ = false;
  Oyente oyente_ = nullptr;
  void* contexto_oyente_ = nullptr;
};
