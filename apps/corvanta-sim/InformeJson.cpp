/*
 * Turns a race report into two JSON arrays, one of laps and one of events, each in the report's
 * own order. Both builders only read the report and return a new value that the caller owns.
 */
#include "corvanta-sim/InformeJson.hpp"

#include <cstddef>

namespace sim {

std::string_view NombreTipoEvento(TipoEventoCarrera tipo) {
  switch (tipo) {
    case TipoEventoCarrera::parada_boxes: return "pit_stop";
    case TipoEventoCarrera::cambio_carril: return "lane_change";
    case TipoEventoCarrera::adelantamiento: return "overtake";
    case TipoEventoCarrera::accidente: return "crash";
    case TipoEventoCarrera::fallo_motor: return "engine_failure";
    case TipoEventoCarrera::lluvia_inicio: return "rain_start";
    case TipoEventoCarrera::lluvia_fin: return "rain_stop";
    case TipoEventoCarrera::pista_mojada: return "track_wet";
    case TipoEventoCarrera::pista_seca: return "track_dry";
  }
  // Reached only by a value that is none of the cases above. With no default in the switch, a
  // compiler can warn when a new enumerator has no name.
  return "unknown";
}

nlohmann::json VueltasInformeJson(const InformeCarrera& informe) {
  nlohmann::json vueltas = nlohmann::json::array();
  for (const VueltaInforme& v : informe.Vueltas()) {
    nlohmann::json posiciones = nlohmann::json::array();
    nlohmann::json diferencias = nlohmann::json::array();
    // Stops at the cars that took part, so the lists can be shorter than the arrays behind them.
    // The index is the car and the value its place: [2,0,1] puts car 0 third.
    for (int i = 0; i < v.numero_coches_carrera; ++i) {
      const auto k = static_cast<std::size_t>(i);
      posiciones.push_back(static_cast<int>(v.posiciones[k]));
      diferencias.push_back(v.diferencias[k]);
    }
    // The library makes an object, not an array, from a list of pairs that each begin with a
    // string. The two lists are moved in and not read again.
    nlohmann::json j = {{"lap", v.vuelta},
                        {"user_lap_time", v.tiempo_vuelta_usuario},
                        {"race_time", v.tiempo_carrera},
                        {"compound", v.neumaticos},
                        {"positions", std::move(posiciones)},
                        {"gaps", std::move(diferencias)}};
    if (informe.Entrenamiento()) j["setup"] = v.ajustes;
    vueltas.push_back(std::move(j));
  }
  return vueltas;
}

nlohmann::json EventosInformeJson(const InformeCarrera& informe) {
  nlohmann::json eventos = nlohmann::json::array();
  for (const EventoCarrera& e : informe.Eventos()) {
    nlohmann::json j = {{"lap", e.vuelta}, {"time", e.tiempo}, {"type", NombreTipoEvento(e.tipo)},
                        {"race_index", e.indice_carrera}};
    // The extra keys exist only for the types that use them, so a reader has to look at `type`
    // first.
    switch (e.tipo) {
      case TipoEventoCarrera::parada_boxes:
        j["compound"] = e.neumaticos;
        j["seconds"] = e.segundos;
        break;
      case TipoEventoCarrera::adelantamiento: j["passed"] = e.adelantado; break;
      case TipoEventoCarrera::cambio_carril: j["lane"] = e.carril; break;
      default: break;
    }
    eventos.push_back(std::move(j));
  }
  return eventos;
}

}  // namespace sim
