/*
 * Keeps the chosen compound in the car store and paints the tyre cards from it. Outside a race,
 * Start overwrites the stored compound with a default for the weather; in a race it leaves the
 * choice alone and only shows it. Presses and both start paths end in the same refresh, which also
 * informs the preparation screen when there is one.
 */
#include "game/Menus/MenuEstrategiaNeumaticos.hpp"

#include "engine/ui/Image.hpp"
#include "game/Menus/ReceptorMenusEstrategia.hpp"
#include "game/Menus/RecursosMenus.hpp"
#include "game/Principales/DatosPersistentes/DatosCoches.hpp"
#include "game/Principales/DatosPersistentes/DatosGenerales.hpp"

void MenuEstrategiaNeumaticos::Awake() {
  if (!sonido_boton) sonido_boton = RecursosMenus::BuscarSonidoPulsacion(scene());
}

void MenuEstrategiaNeumaticos::Start() {
  // Taken before any repaint, while the first card still has its scene colour.
  if (array_botones_neumaticos[0]) color_normal = array_botones_neumaticos[0]->color;
  if (escena_carrera) {
    ActualizarColoresBotonesSeleccionados();
  } else {
    EstablecerConfiguracionInicial();
  }
}

int MenuEstrategiaNeumaticos::NeumaticoInicial() {
  // Both conditions are needed: a rainy climate while it is not raining yet still gives mediums.
  const bool lluvia_en_salida = DatosGenerales::clima == static_cast<int>(Clima::lluvioso) && DatosGenerales::lloviendo;
  return static_cast<int>(lluvia_en_salida ? TipoNeumatico::lluvia_extrema : TipoNeumatico::medios);
}

void MenuEstrategiaNeumaticos::EstablecerConfiguracionInicial() {
  // Replaces whatever was stored before, so calling this discards an earlier choice.
  DatosCoches::neumaticos_seleccionados = NeumaticoInicial();
  ActualizarColoresBotonesSeleccionados();
}

void MenuEstrategiaNeumaticos::BotonSeleccionNeumaticos(int indice_neumatico) {
  DatosCoches::neumaticos_seleccionados = indice_neumatico;
  if (!escena_carrera && script_logica_escena) script_logica_escena->EstablecerNeumaticoSeleccionado(indice_neumatico);
  ActualizarColoresBotonesSeleccionados();
  RecursosMenus::ReproducirSonido(sonido_boton);
}

void MenuEstrategiaNeumaticos::ActualizarColoresBotonesSeleccionados() {
  const int actual = DatosCoches::neumaticos_seleccionados;
  for (int i = 0; i < numero_tipos_neumatico; ++i) {
    engine::ui::Image* boton = array_botones_neumaticos[static_cast<std::size_t>(i)];
    if (boton) boton->color = i == actual ? color_seleccion : color_normal;
  }
  if (!escena_carrera && script_logica_escena) script_logica_escena->EstablecerNeumaticoSeleccionado(actual);
}
