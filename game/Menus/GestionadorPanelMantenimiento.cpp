/*
 * Answers the maintenance buttons with sounds, looked up in Awake unless already assigned, and
 * passes a granted reward on to the garage's panel as a refresh.
 */
#include "game/Menus/GestionadorPanelMantenimiento.hpp"

#include "game/Menus/MenuMantenimiento.hpp"
#include "game/Menus/RecursosMenus.hpp"

void GestionadorPanelMantenimiento::Awake() {
  if (!sonido_boton) sonido_boton = RecursosMenus::BuscarSonidoPulsacion(scene());
  if (!sonido_comprar_mejora) {
    sonido_comprar_mejora = RecursosMenus::BuscarSonido(scene(), RecursosMenus::nombre_sonido_comprar_mejora);
  }
}

void GestionadorPanelMantenimiento::BotonReparar(int /*indice_boton*/) { RecursosMenus::ReproducirSonido(sonido_boton); }

void GestionadorPanelMantenimiento::RepararTodo() { RecursosMenus::ReproducirSonido(sonido_comprar_mejora); }

void GestionadorPanelMantenimiento::RecompensaMantenimientoConcedida() {
  // Plays the purchase sound and nothing more; the panel refresh below is separate and optional.
  RepararTodo();
  if (script_menu_mantenimiento) script_menu_mantenimiento->ActualizarMenuMantenimiento();
}
