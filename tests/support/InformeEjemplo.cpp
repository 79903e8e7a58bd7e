/*
 * Fills a report with an invented race or training run by simulating lap times. Both writers call
 * Empezar first, then go lap by lap, noting the lap's events before closing it with AnotarVuelta.
 * Running totals carry from lap to lap and decide times, places and gaps. Random variation is
 * drawn from one Sorteo per report with a fixed seed, so adding, removing or reordering a draw
 * changes the values that follow it.
 */
#include "tests/support/InformeEjemplo.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <numeric>

#include "game/ControlVehiculos/TiposCarrera.hpp"
#include "game/Principales/InformeCarrera.hpp"

namespace testing_support {
namespace {

constexpr int kCoches = VueltaInforme::numero_coches;
constexpr float kVueltaSeca = 38.0f;    // seconds, a dry lap on mediums
constexpr float kPerdidaLluvia = 4.5f;  // seconds a lap on dry tyres in the wet
constexpr float kPerdidaIntermedios = 1.2f;  // in the wet on intermediates, or in the dry on them
constexpr float kParada = 6.5f;          // seconds stopped
constexpr float kPitlane = 5.0f;         // seconds more for the pit lane's speed limit

// A small generator of our own, so the report is the same on every machine.
struct Sorteo {
  std::uint32_t estado;
  float Siguiente() {
    // Unsigned arithmetic wraps at 32 bits by definition, the same everywhere. The upper 24 bits
    // fit a float exactly, so the result is at least 0 and below 1.
    estado = estado * 1664525u + 1013904223u;
    return static_cast<float>(estado >> 8) / static_cast<float>(1u << 24);
  }
};

EventoCarrera Evento(TipoEventoCarrera tipo, int vuelta, float tiempo, int coche) {
  EventoCarrera e;
  e.tipo = tipo;
  e.vuelta = vuelta;
  e.tiempo = tiempo;
  e.indice_carrera = coche;
  return e;
}

}  // namespace

void EscribirCarreraLluviosa(InformeCarrera& informe, int vueltas) {
  vueltas = std::clamp(vueltas, 1, InformeCarrera::vueltas_maximas);
  informe.Empezar(false, vueltas);
  // With 35 laps the rain starts on lap 11 and the track is dry on lap 23. The max calls keep the
  // order on short races: one lap gives 1 and 2.
  const int lluvia = std::max(vueltas / 3, 1);           // rain starts during this lap
  const int seca = std::max(lluvia + 1, vueltas * 2 / 3);  // and the track is dry again during this one
  Sorteo sorteo{12345u};
  std::array<float, kCoches> ritmo{}, total{};
  std::array<int, kCoches> neumaticos{};
  std::array<int, kCoches> primera_parada{}, segunda_parada{};
  for (int k = 0; k < kCoches; ++k) {
    const auto i = static_cast<std::size_t>(k);
    ritmo[i] = 0.06f * static_cast<float>(k % 10) - 0.3f + 0.5f * sorteo.Siguiente();
    total[i] = 0.15f * static_cast<float>(kCoches - k);  // the grid: the user's car at the back of the first rows
    neumaticos[i] = static_cast<int>(TipoNeumatico::medios);
    // Truncating three times the draw gives 0, 1 or 2 laps of delay, so over 35 laps the first
    // stops fall on laps 11 to 13 and the second on 23 to 25.
    primera_parada[i] = lluvia + static_cast<int>(3.0f * sorteo.Siguiente());
    segunda_parada[i] = seca + static_cast<int>(3.0f * sorteo.Siguiente());
  }
  // Overwritten after the loop, so car 0 still uses up its draws and the other cars' values do not
  // depend on these settings.
  ritmo[0] = 0.05f;  // the user's car in the middle of the field's pace
  primera_parada[0] = lluvia + 1;
  segunda_parada[0] = seca;
  std::array<int, kCoches> posicion_antes{};
  for (int vuelta = 1; vuelta <= vueltas; ++vuelta) {
    // Laps 12 to 23 of 35: the lap in which the rain starts still counts as dry, the one in which
    // the track dries still as wet.
    const bool mojada = vuelta > lluvia && vuelta <= seca;
    // These events come before the cars' loop, so total[0] is still the race time at which the
    // user's car began this lap. A lap number below 1, as seca - 2 can be in a short race, matches
    // no lap and leaves its event out.
    if (vuelta == lluvia) informe.AnotarEvento(Evento(TipoEventoCarrera::lluvia_inicio, vuelta, total[0], -1));
    if (vuelta == lluvia + 1) informe.AnotarEvento(Evento(TipoEventoCarrera::pista_mojada, vuelta, total[0], -1));
    if (vuelta == seca - 2) informe.AnotarEvento(Evento(TipoEventoCarrera::lluvia_fin, vuelta, total[0], -1));
    if (vuelta == seca) informe.AnotarEvento(Evento(TipoEventoCarrera::pista_seca, vuelta, total[0], -1));
    float vuelta_usuario = 0.0f;
    for (int k = 0; k < kCoches; ++k) {
      const auto i = static_cast<std::size_t>(k);
      float t = kVueltaSeca + ritmo[i] + 1.1f * sorteo.Siguiente();
      if (vuelta == 1) t += 2.0f;  // the standing start
      // The comparison relies on the rain compounds standing last in TipoNeumatico.
      const bool de_lluvia = neumaticos[i] >= static_cast<int>(TipoNeumatico::lluvia_intermedios);
      // Dry tyres in the wet cost 4.5 s and rain tyres in the dry 1.2 s; rain tyres in the wet get
      // their 1.2 s from the next line.
      if (mojada != de_lluvia) t += mojada ? kPerdidaLluvia : kPerdidaIntermedios;
      if (mojada && de_lluvia) t += kPerdidaIntermedios;
      // The tyres change after the lap's pace is worked out, so the new set affects the next lap,
      // while the stop's own seconds count in this one.
      if (vuelta == primera_parada[i] || vuelta == segunda_parada[i]) {
        neumaticos[i] = vuelta == primera_parada[i] ? static_cast<int>(TipoNeumatico::lluvia_intermedios)
                                                    : static_cast<int>(TipoNeumatico::medios);
        if (k % 7 == 3 && vuelta == primera_parada[i]) neumaticos[i] = static_cast<int>(TipoNeumatico::lluvia_extrema);
        // Nine tenths of the way through the lap, measured before the stop's time is added.
        EventoCarrera parada = Evento(TipoEventoCarrera::parada_boxes, vuelta, total[i] + t * 0.9f, k);
        parada.neumaticos = neumaticos[i];
        parada.segundos = kParada + 0.8f * sorteo.Siguiente();
        informe.AnotarEvento(parada);
        t += parada.segundos + kPitlane;
      }
      total[i] += t;
      if (k == 0) vuelta_usuario = t;
    }
    // With 35 laps the changes fall on laps 4, 11 and 26, to lanes 1, 3 and 2.
    if (vuelta == 4 || vuelta == primera_parada[0] - 1 || vuelta == seca + 3) {
      EventoCarrera carril = Evento(TipoEventoCarrera::cambio_carril, vuelta, total[0] - 10.0f, 0);
      carril.carril = vuelta == primera_parada[0] - 1 ? 3 : (vuelta % 3);
      informe.AnotarEvento(carril);
    }
    if (vuelta == lluvia + 3) informe.AnotarEvento(Evento(TipoEventoCarrera::accidente, vuelta, total[15] - 5.0f, 15));
    if (vuelta == vueltas - 4) informe.AnotarEvento(Evento(TipoEventoCarrera::fallo_motor, vuelta, total[9] - 5.0f, 9));

    VueltaInforme v;
    v.vuelta = vuelta;
    v.tiempo_vuelta_usuario = vuelta_usuario;
    v.tiempo_carrera = total[0];
    v.neumaticos = neumaticos[0];
    std::array<int, kCoches> orden{};
    std::iota(orden.begin(), orden.end(), 0);
    // Car indexes are sorted by accumulated time, the least first, so orden[p] is the car in place
    // p, counted from 0.
    std::sort(orden.begin(), orden.end(), [&total](int a, int b) {
      return total[static_cast<std::size_t>(a)] < total[static_cast<std::size_t>(b)];
    });
    const float lider = total[static_cast<std::size_t>(orden[0])];
    for (int p = 0; p < kCoches; ++p) {
      const auto coche = static_cast<std::size_t>(orden[static_cast<std::size_t>(p)]);
      v.posiciones[coche] = static_cast<std::int8_t>(p);
      v.diferencias[coche] = total[coche] - lider;
    }
    // The places the user's car won or lost this lap: one overtake for each car it changed order with.
    for (int k = 1; vuelta > 1 && k < kCoches; ++k) {
      const auto i = static_cast<std::size_t>(k);
      const bool delante_antes = posicion_antes[i] < posicion_antes[0];
      const bool delante_ahora = v.posiciones[i] < v.posiciones[0];
      if (delante_antes == delante_ahora) continue;
      // If car 7 was behind the user's car last lap and is ahead now, 7 is the one passing and 0
      // the one passed; the other way round they swap.
      EventoCarrera adelanta = Evento(TipoEventoCarrera::adelantamiento, vuelta, total[0] - 2.0f, delante_ahora ? k : 0);
      adelanta.adelantado = delante_ahora ? 0 : k;
      informe.AnotarEvento(adelanta);
    }
    // Copied after the comparison above, which needs the previous lap's places.
    for (std::size_t i = 0; i < posicion_antes.size(); ++i) posicion_antes[i] = v.posiciones[i];
    informe.AnotarVuelta(v);
  }
}

void EscribirEntrenamiento(InformeCarrera& informe, int vueltas) {
  vueltas = std::clamp(vueltas, 1, InformeCarrera::vueltas_maximas);
  informe.Empezar(true, 0);
  Sorteo sorteo{777u};
  float total = 0.0f;
  // Eight laps give 4, so laps 1 to 4 are on softs and 5 to 8 on hards. A single lap also gives 1,
  // leaving no second half and no stop.
  const int cambio = std::max(vueltas / 2, 1);
  for (int vuelta = 1; vuelta <= vueltas; ++vuelta) {
    const bool segunda = vuelta > cambio;
    float t = (segunda ? 37.4f : 37.9f) + 0.5f * sorteo.Siguiente() + (vuelta == 1 ? 2.0f : 0.0f);
    // The stop falls in the first lap recorded on hards: lap 5 of 8 takes 37.4 to 37.9 s plus 9.2
    // s for the stop and pit lane.
    if (vuelta == cambio + 1) {
      EventoCarrera parada = Evento(TipoEventoCarrera::parada_boxes, vuelta, total + 20.0f, 0);
      parada.neumaticos = static_cast<int>(TipoNeumatico::duros);
      parada.segundos = 4.2f;
      informe.AnotarEvento(parada);
      t += parada.segundos + kPitlane;
    }
    if (vuelta == 2) {
      EventoCarrera carril = Evento(TipoEventoCarrera::cambio_carril, vuelta, total + 10.0f, 0);
      carril.carril = 2;
      informe.AnotarEvento(carril);
    }
    total += t;
    VueltaInforme v;
    v.vuelta = vuelta;
    v.tiempo_vuelta_usuario = t;
    v.tiempo_carrera = total;
    v.neumaticos = static_cast<int>(segunda ? TipoNeumatico::duros : TipoNeumatico::blandos);
    v.ajustes = segunda ? std::array<int, VueltaInforme::numero_ajustes>{2, 1, 1, 0}
                        : std::array<int, VueltaInforme::numero_ajustes>{1, 1, 1, 1};
    v.numero_coches_carrera = 1;
    informe.AnotarVuelta(v);
  }
}

}  // namespace testing_support
