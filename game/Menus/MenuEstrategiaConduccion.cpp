/*
 * Keeps the chosen driving style in the general store and repaints the style cards from it. A card
 * press writes the store first, then informs the tyres in a race or the preparation screen
 * otherwise, and finally refreshes the cards. The refresh reads the store back rather than taking
 * an argument, so Start and a press share the same path.
 */
#include "game/Menus/MenuEstrategiaConduccion.hpp"

#include "engine/core/Scene.hpp"
#include "engine/ui/Image.hpp"
#include "game/ControlVehiculos/Neumaticos.hpp"
#include "game/GUI/GUICarrera.hpp"
#include "game/Menus/ReceptorMenusEstrategia.hpp"
#include "game/Menus/RecursosMenus.hpp"
#include "game/Principales/DatosPersistentes/DatosGenerales.hpp"
#include "game/Principales/Referencias.hpp"

void MenuEstrategiaConduccion::Awake() {
  if (!sonido_boton) sonido_boton = RecursosMenus::BuscarSonidoPulsacion(scene());
}

void MenuEstrategiaConduccion::Start() {
  // Read before the refresh below repaints the cards; afterwards the first card could already
  // carry the highlight colour.
  if (array_botones_conduccion[0]) color_normal = array_botones_conduccion[0]->color;
  // The links must exist before the refresh, which reaches the HUD through them.
  if (escena_carrera) VincularCarrera();
  ActualizarColoresBotonesSeleccionados();
}

void MenuEstrategiaConduccion::VincularCarrera() {
  if (!script_neumaticos_player) {
    if (engine::Object* player = scene().FindWithTag(Referencias::tag_coche_player)) {
      script_neumaticos_player = player->GetComponent<Neumaticos>();
    }
  }
  if (!script_gui_carrera) {
    // The registered HUD is preferred; the scene is searched only when none is registered.
    script_gui_carrera =
        Referencias::script_gui_carrera ? Referencias::script_gui_carrera : scene().FindComponent<GUICarrera>(true);
  }
}

void MenuEstrategiaConduccion::BotonSeleccionConduccion(int indice) {
  DatosGenerales::conduccion_seleccionada = indice;
  if (escena_carrera) {
    // The wear rate depends on the style; the tyres read the new one from the store.
    if (script_neumaticos_player) script_neumaticos_player->RecalcularParametrosNeumaticos();
  } else if (script_logica_escena) {
    script_logica_escena->EstablecerConduccionSeleccionada(indice);
  }
  ActualizarColoresBotonesSeleccionados();
  RecursosMenus::ReproducirSonido(sonido_boton);
}

void MenuEstrategiaConduccion::ActualizarColoresBotonesSeleccionados() {
  const int actual = DatosGenerales::conduccion_seleccionada;
  for (int i = 0; i < numero_tipos_conduccion; ++i) {
    engine::ui::Image* boton = array_botones_conduccion[static_cast<std::size_t>(i)];
    // With style 1 stored, card 1 gets the highlight and the others the normal colour; unlinked
    // cards are skipped.
    if (boton) boton->color = i == actual ? color_seleccion : color_normal;
  }
  if (escena_carrera) {
    ActualizarHUDConduccion();
  } else if (script_logica_escena) {
    script_logica_escena->EstablecerConduccionSeleccionada(actual);
  }
}

void MenuEstrategiaConduccion::ActualizarHUDConduccion() {
  if (script_gui_carrera) script_gui_carrera->EstablecerHUDConduccionSeleccionada();
}
