#include "game/LogicaEscenas/Logros/GestionadorTrofeosConseguidos.hpp"

#include <algorithm>

#include "game/Principales/DatosPersistentes/DatosCoches.hpp"
#include "game/Principales/DatosPersistentes/DatosEstadisticos.hpp"

void GestionadorTrofeosConseguidos::Awake() {
  coche_seleccionado = DatosCoches::GetCocheSeleccionado();
  for (engine::Object* trofeo : array_trofeos) {
    if (trofeo) trofeo->SetActive(false);
  }
}

void GestionadorTrofeosConseguidos::Start() {
  // A count read from the save: never more trophies than the room holds, none for a negative one.
  const int n = std::clamp(DatosEstadisticos::GetCampeonatosGanados(coche_seleccionado), 0,
                           static_cast<int>(array_trofeos.size()));
  for (int i = 0; i < n; ++i) {
    if (engine::Object* trofeo = array_trofeos[static_cast<std::size_t>(i)]) trofeo->SetActive(true);
  }
}
