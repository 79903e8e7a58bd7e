#pragma once
// The lap clock of a race scene and the game's formatter of times. The race logic starts it when
// the field is released and restarts it at every completed lap, so it always reads the time of the
// lap being driven; the HUD, the training list and the results screen format times with it.

#include <array>
#include <string>

#include "engine/core/Component.hpp"

class Cronometro : public engine::Component {
 public:
  static constexpr int numero_textos_tiempo = 501;           // slots of the minute-second table
  static constexpr int numero_textos_tiempo_rellenos = 300;  // 00:00 .. 04:59 are filled
  static constexpr float tiempo_maximo_texto = 300.0f;       // seconds; from here on "> 05:00"
  inline static const std::string texto_tiempo_excedido = "> 05:00";
  inline static const std::string texto_sin_tiempo = "--:--,--";  // where no time exists

  void Awake() override;

  void IniciarCronometro();
  void CronometroUpdate();
  float TiempoCronoNumerico() const { return tiempo_crono; }
  // Whole-second text of the lap being driven, looked up in the table built at creation (the HUD
  // shows it at every refresh, so nothing is formatted here).
  const std::string& TiempoCronoTexto();
  // Minutes, seconds and hundredths of the lap being driven ("01:23,45").
  const std::string& TiempoCronoTextoExacto();
  // The exact text of any time in seconds: hundredths cut off, never rounded; 0 or less reads
  // 00:00,00; minutes beyond 99 are written in full.
  static std::string FormatearTiempo(float t);

  // Game-clock seconds at which the current lap began, and the elapsed time of that lap. The race
  // logic writes both directly.
  float start_time = 0.0f;
  float tiempo_crono = 0.0f;

  std::array<std::string, numero_textos_tiempo> array_tiempos;
  std::string text_time = "00:00";
  std::string text_time_exacto = "00:00:00";
  int minutos = 0;
  int segundos = 0;
  int fraccion = 0;

 private:
  // Splits t into whole minutes, seconds 0-59 and hundredths 0-99.
  static void DescomponerTiempo(float t, int& minutos_out, int& segundos_out, int& fraccion_out);
};
