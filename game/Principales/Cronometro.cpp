/*
 * Lap time is the game clock minus a stored start, in seconds. The text functions read
 * tiempo_crono as it was last set, so CronometroUpdate has to run first for a fresh reading. The
 * references they return point to member strings that the next call overwrites.
 */
#include "game/Principales/Cronometro.hpp"

#include <cmath>
#include <cstdio>

#include "engine/core/Engine.hpp"

namespace {
constexpr int segundos_por_minuto = 60;
constexpr int centesimas_por_segundo = 100;
}  // namespace

void Cronometro::Awake() {
  // "0" + minutes + ":" + two-digit seconds: 00:00 .. 04:59.
  for (int m = 0; m < numero_textos_tiempo_rellenos / segundos_por_minuto; ++m) {
    for (int s = 0; s < segundos_por_minuto; ++s) {
      char texto[8];
      std::snprintf(texto, sizeof texto, "0%d:%02d", m, s);
      // The index is the time in whole seconds: 01:23 sits at 60 * 1 + 23 = 83.
      array_tiempos[static_cast<std::size_t>(segundos_por_minuto * m + s)] = texto;
    }
  }
}

// Only the start moves; tiempo_crono keeps the old lap's time until the next CronometroUpdate.
void Cronometro::IniciarCronometro() { start_time = static_cast<float>(engine().time().now()); }

void Cronometro::CronometroUpdate() { tiempo_crono = static_cast<float>(engine().time().now()) - start_time; }

const std::string& Cronometro::TiempoCronoTexto() {
  // Entries from 300 on are empty strings, so the limit is tested before the lookup.
  if (tiempo_crono >= tiempo_maximo_texto) {
    text_time = texto_tiempo_excedido;
  } else {
    // A negative time cannot come from the clock; it reads as the first entry.
    const int entero = tiempo_crono > 0.0f ? static_cast<int>(std::floor(tiempo_crono)) : 0;
    text_time = array_tiempos[static_cast<std::size_t>(entero)];
  }
  return text_time;
}

const std::string& Cronometro::TiempoCronoTextoExacto() {
  DescomponerTiempo(tiempo_crono, minutos, segundos, fraccion);
  text_time_exacto = FormatearTiempo(tiempo_crono);
  return text_time_exacto;
}

void Cronometro::DescomponerTiempo(float t, int& minutos_out, int& segundos_out, int& fraccion_out) {
  if (t <= 0.0f) {
    minutos_out = segundos_out = fraccion_out = 0;
    return;
  }
  // 83.5 s gives 83 / 60 = 1, 83 % 60 = 23 and 8350 % 100 = 50, written "01:23,50".
  const int entero = static_cast<int>(t);
  minutos_out = entero / segundos_por_minuto;
  segundos_out = entero % segundos_por_minuto;
  fraccion_out = static_cast<int>(t * static_cast<float>(centesimas_por_segundo)) % centesimas_por_segundo;
}

std::string Cronometro::FormatearTiempo(float t) {
  int m = 0, s = 0, f = 0;
  DescomponerTiempo(t, m, s, f);
  char texto[32];
  std::snprintf(texto, sizeof texto, "%02d:%02d,%02d", m, s, f);
  return texto;
}
