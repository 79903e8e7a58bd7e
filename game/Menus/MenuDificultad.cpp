/*
 * Lights the button of the stored difficulty; a press writes the store first and then repaints
 * from it.
 */
#include "game/Menus/MenuDificultad.hpp"

#include "engine/core/Scene.hpp"
#include "engine/ui/Image.hpp"
#include "game/Menus/RecursosMenus.hpp"
#include "game/Principales/DatosPersistentes/DatosGenerales.hpp"

void MenuDificultad::Awake() {
  // Taken before the repaint below, which may already give button 0 the selection colour. Without
  // that button the default white stays.
  if (array_botones_dificultad[0]) color_normal = array_botones_dificultad[0]->color;
  if (!sonido_boton) sonido_boton = RecursosMenus::BuscarSonidoPulsacion(scene());
  ActualizarColoresBotonesSeleccionados();
}

void MenuDificultad::BotonSeleccionDificultad(int indice) {
  RecursosMenus::ReproducirSonido(sonido_boton);
  // The sound has already played; a wrong index changes neither store nor colours.
  if (indice < 0 || indice >= numero_dificultades) return;
  DatosGenerales::SetDificultad(indice);
  ActualizarColoresBotonesSeleccionados();
}

void MenuDificultad::ActualizarColoresBotonesSeleccionados() {
  const int dificultad = DatosGenerales::GetDificultad();
  for (int i = 0; i < numero_dificultades; ++i) {
    if (engine::ui::Image* boton = array_botones_dificultad[static_cast<std::size_t>(i)]) {
      boton->color = i == dificultad ? color_seleccion : color_normal;
    }
  }
}
