/*
 * Dresses the race scene once, in Awake, from the saved class, weather, mode and circuit. Cars,
 * floodlights and circuit boards are set in every scene, while the road, edge, advertising and pit
 * lane are touched only in the variant scene. There a seeded generator picks the looks first, and
 * the dirt class then overwrites some of them.
 */
#include "game/LogicaEscenas/EdicionCoches/GestionadorTexturasEscena.hpp"

#include <cstdint>
#include <string_view>

#include "engine/core/Engine.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Scene.hpp"
#include "engine/resources/Material.hpp"
#include "game/ControlVehiculos/TiposCarrera.hpp"
#include "game/Principales/DatosPersistentes/DatosCoches.hpp"
#include "game/Principales/DatosPersistentes/DatosGenerales.hpp"

namespace {

// Keeps the look's draws apart from the race's: same seed, same look, same race.
constexpr std::uint64_t kMezclaSemillaAspecto = 0x9E3779B97F4A7C15ull;

// Returns a pointer into the list itself, or null for an empty list, in which case no number is
// drawn.
template <typename T>
const T* Elegir(engine::Random& azar, const std::vector<T>& opciones) {
  if (opciones.empty()) return nullptr;
  return &opciones[static_cast<std::size_t>(azar.Range(0, static_cast<int>(opciones.size())))];
}

// Skips a missing material or texture, so the material keeps the picture it had.
void PonerTextura(const GestionadorTexturasEscena::Material& material, const GestionadorTexturasEscena::Textura& t) {
  if (material && t) material->SetTexture(GestionadorTexturasEscena::propiedad_textura, t);
}

// An index outside the list gives null, and the caller then leaves the boards as they are.
template <typename T>
const T* Elemento(const std::vector<T>& lista, int indice) {
  if (indice < 0 || static_cast<std::size_t>(indice) >= lista.size()) return nullptr;
  return &lista[static_cast<std::size_t>(indice)];
}

}  // namespace

void GestionadorTexturasEscena::Awake() {
  const int clase = DatosCoches::GetCocheSeleccionado();
  // 1. Only the class's scenery car stands in the paddock.
  for (int c = 0; c < numero_clases; ++c) {
    if (engine::Object* coche = array_coches_escenario[static_cast<std::size_t>(c)]) coche->SetActive(c == clase);
  }
  // 2. The floodlights light a rainy race.
  if (luces_nublado) luces_nublado->SetActive(DatosGenerales::clima == static_cast<int>(Clima::lluvioso));

  // 3. The circuit raced: the season's next race, or the one chosen for training.
  indice_circuito_actual = DatosGenerales::modo == static_cast<int>(TipoModo::entrenamiento)
                               ? DatosGenerales::indice_circuito_entrenamiento
                               : DatosGenerales::GetCarreraActual(clase);
  if (const Textura* icono = Elemento(array_texturas_circuitos, indice_circuito_actual)) {
    PonerTextura(material_iconos_circuito_actual, *icono);
  }
  if (const Textura* nombre = Elemento(array_texturas_nombres_circuitos, indice_circuito_actual)) {
    for (const Material& cartel : textos_circuito_actual) PonerTextura(cartel, *nombre);
  }

  // 4. The dirt-and-asphalt layout: one look of each, then dirt for the STANDARD class.
  if (scene().name() != nombre_escena_variantes) return;
  // The order of the draws below (road, edge, advertising) is part of the look: swapping them, or
  // emptying a list, changes what a given seed shows.
  engine::Random azar(engine().config().seed ^ kMezclaSemillaAspecto);
  if (const Textura* t = Elegir(azar, array_texturas_carretera)) PonerTextura(material_carretera, *t);
  if (const engine::Color* color = Elegir(azar, array_colores_borde_carretera)) {
    if (material_borde_carretera) material_borde_carretera->SetColor(*color);
  }
  if (const Textura* t = Elegir(azar, array_texturas_publicidad)) PonerTextura(material_publicidad, *t);
  PonerTextura(material_asfalto_boxes, textura_asfalto_boxes);
  // This must follow the draws, since it replaces their road and advertising with the first entry
  // of each list; the drawn edge colour stays. The flag is raised only here, so it remains false
  // in other scenes even for this class.
  if (clase == clase_pista_tierra) {
    pista_de_tierra = true;
    if (!array_texturas_carretera_tierra.empty()) PonerTextura(material_carretera, array_texturas_carretera_tierra[0]);
    if (!array_texturas_publicidad.empty()) PonerTextura(material_publicidad, array_texturas_publicidad[0]);
    PonerTextura(material_asfalto_boxes, textura_tierra_boxes);
  }
}
