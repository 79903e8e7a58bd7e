/*
 * Keeps one car model active out of the array the scene fills; the first class comes from
 * DatosCoches, and empty slots are skipped while the shown index still changes.
 */
#include "game/LogicaEscenas/GestionadorCocheMenu.hpp"

#include "engine/core/Object.hpp"
#include "game/Principales/DatosPersistentes/DatosCoches.hpp"

void GestionadorCocheMenu::Start() { MostrarCoche(DatosCoches::GetCocheSeleccionado()); }

void GestionadorCocheMenu::MostrarCoche(int indice_coche) {
  if (indice_coche < 0 || indice_coche >= numero_clases) return;
  for (int i = 0; i < numero_clases; ++i) {
    if (engine::Object* modelo = array_modelos_coches[static_cast<std::size_t>(i)]) modelo->SetActive(i == indice_coche);
  }
  coche_mostrado_ = indice_coche;
}
