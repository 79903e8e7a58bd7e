#pragma once
// The race report's events in words, in the current language: "Lap 12 — pit stop: Mara Quint fits
// Soft tires (6.3 s)". The results screen's race log and the text race log a player reads while the
// race runs (corvanta --race-log) both write their lines here, so they always say the same. A line
// is written into room the caller holds, without allocating, so the race frame can write one.

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "game/Principales/InformeCarrera.hpp"

class NombresPilotosCarrera;

class FormatoInformeCarrera {
 public:
  FormatoInformeCarrera() = delete;

  // Room for any line: the longest template with three of the longest names and figures.
  static constexpr std::size_t bytes_linea = 320;

  // The event's line, written into `destino` and cut at a whole character when it does not fit;
  // the text written. Names come from `nombres` by race index; a compound or a lane that is none
  // of the game's reads "?".
  static std::string_view LineaEvento(const EventoCarrera& evento, const NombresPilotosCarrera& nombres,
                                      std::span<char> destino);
  // The same as a string, for a screen.
  static std::string LineaEvento(const EventoCarrera& evento, const NombresPilotosCarrera& nombres);
  // The line that closes a retired race's log: the lap, then the user's driver retiring.
  static std::string LineaAbandono(int vuelta, const NombresPilotosCarrera& nombres);
  // The line that opens a race's log: "Race: California, 24 laps", or "Training: Dover" (the race
  // being prepared, as the career's stores hold it).
  static std::string LineaInicio();

  // `plantilla` with every "{0}", "{1}", "{2}" replaced by that value, appended to the `usados`
  // bytes already in `destino`; returns the new count. Cut at a whole character when full, with
  // nothing added after the cut.
  static std::size_t Rellenar(std::string_view plantilla, std::span<const std::string_view> valores,
                              std::span<char> destino, std::size_t usados);
};
