/*
 * Fills the three per-class car lists with one model per team when Awake runs, then has the car
 * store restore the textures. The lists are cleared first, so running it again rebuilds them
 * instead of adding duplicates.
 */
#include "game/Principales/DatosPersistentes/DatosInicializador.hpp"

#include <vector>

#include "game/Principales/DatosPersistentes/DatosCoches.hpp"

namespace {

constexpr bool texturas_editables = true;  // every team's body may take a gallery picture

std::vector<Coche>& ModelosClase(int indice_coche) {
  switch (indice_coche) {
    case 1:
      return DatosCoches::array_coches_modelo_1;
    case 2:
      return DatosCoches::array_coches_modelo_2;
    default:
      return DatosCoches::array_coches_modelo_0;
  }
}

}  // namespace

void DatosInicializador::Awake() { CrearModelosCoches(); }

void DatosInicializador::CrearModelosCoches() {
  for (int c = 0; c < DatosCoches::numero_clases_coche; ++c) {
    std::vector<Coche>& modelos = ModelosClase(c);
    modelos.clear();
    modelos.reserve(DatosCoches::numero_equipos);
  }
  // Adding teams in ascending order puts team p at position p of every class list.
  for (int p = 0; p < DatosCoches::numero_equipos; ++p) {
    for (int c = 0; c < DatosCoches::numero_clases_coche; ++c) ModelosClase(c).emplace_back(c, p, texturas_editables);
  }
  DatosCoches::ReestablecerTexturasCoches();
}
