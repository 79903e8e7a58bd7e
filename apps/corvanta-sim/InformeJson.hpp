#pragma once
// The race report as the simulator prints it with `race --json`: a record per lap the user
// completed (`lap_records`) and the race's events in the order they happened (`events`).

#include <string_view>

#include <nlohmann/json.hpp>

#include "game/Principales/InformeCarrera.hpp"

namespace sim {

// The name an event type goes by in the JSON: pit_stop, lane_change, overtake, crash,
// engine_failure, rain_start, rain_stop, track_wet, track_dry.
std::string_view NombreTipoEvento(TipoEventoCarrera tipo);

// One object per lap: lap, user_lap_time, race_time, compound, and the positions (0-based) and
// gaps to the leader of the cars by race index; a training run (the user's car alone) has one of
// each and the car's setup.
nlohmann::json VueltasInformeJson(const InformeCarrera& informe);

// One object per event: lap, time, type, race_index (-1 for the weather), and what the type needs:
// compound and seconds for a pit stop, passed for an overtake, lane for a lane change.
nlohmann::json EventosInformeJson(const InformeCarrera& informe);

}  // namespace sim
