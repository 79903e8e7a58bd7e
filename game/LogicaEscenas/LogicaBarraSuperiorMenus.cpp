/*
 * Drives the bar shared by the menu screens: Start records the active scene name, and the back
 * button later chooses its route by it. Panels are swapped through Mostrar, which accepts unset
 * objects, so a screen may leave pieces out. Scene changes go through Cargar, which hands the
 * click sound to the loader. The static flag carries a request across a scene load, from the shop
 * of one screen to the main menu's Awake.
 */
#include "game/LogicaEscenas/LogicaBarraSuperiorMenus.hpp"

#include <string_view>

#include "engine/core/Engine.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Label.hpp"
#include "game/Menus/RecursosMenus.hpp"
#include "game/Principales/DatosPersistentes/DatosGenerales.hpp"
#include "game/Utilidades/NombresEscenas.hpp"

bool LogicaBarraSuperiorMenus::abrir_modo_juego_al_entrar = false;

void LogicaBarraSuperiorMenus::Start() {
  // Only fills what was left unset, so a reference given beforehand wins over the search.
  if (!sonido_boton) sonido_boton = RecursosMenus::BuscarSonidoPulsacion(scene());
  if (!gui_escena) gui_escena = scene().Find(nombre_gui_escena);
  escena = engine().scenes().ActiveName();
  // Where back and home would lead nowhere new: the main menu itself, and the race result, which
  // must be continued through its own button.
  if (escena == NombresEscenas::resultado_partida || escena == NombresEscenas::menu_principal) {
    if (boton_atras) boton_atras->interactable = false;
    if (boton_home) boton_home->interactable = false;
    if (guitext_boton_atras) guitext_boton_atras->SetColor(color_texto_deshabilitado);
    if (guitext_boton_home) guitext_boton_home->SetColor(color_texto_deshabilitado);
  }
}

void LogicaBarraSuperiorMenus::CodigoBotonAtras() {
  if (escena == NombresEscenas::desarrollo_coche) {
    // Leaving car development by the back button passes the advertisement scene, which then
    // continues to the main menu rather than to a race result.
    DatosGenerales::venimos_de_configuracion_coche = true;
    Cargar(NombresEscenas::intermedia_intersticial);
    return;
  }
  Click();
  Cargar(NombresEscenas::menu_principal);
}

void LogicaBarraSuperiorMenus::CodigoBotonMenuPrincipal() {
  Click();
  Cargar(NombresEscenas::menu_principal);
}

void LogicaBarraSuperiorMenus::BotonTutorial() {
  Click();
  Mostrar(gui_barra_superior, false);
  Mostrar(gui_escena, false);
  Mostrar(gui_tutorial, true);
}

void LogicaBarraSuperiorMenus::CodigoBotonTienda() {
  Mostrar(menu_tienda, true);
  Mostrar(gui_barra_superior, false);
  Mostrar(gui_escena, false);
  Mostrar(boton_tienda, false);
  Click();
}

void LogicaBarraSuperiorMenus::CodigoBotonCerrar() {
  Mostrar(gui_barra_superior, true);
  Mostrar(gui_escena, true);
  Mostrar(gui_tutorial, false);
  Click();
}

void LogicaBarraSuperiorMenus::BotonCerrarTienda() {
  Mostrar(menu_tienda, false);
  Mostrar(boton_tienda, true);
  // Reused for the bar, the screen's widgets and the click; it also hides the tutorial, which
  // changes nothing when that is already closed.
  CodigoBotonCerrar();
}

void LogicaBarraSuperiorMenus::BotonTiendaModoJuego() {
  if (abrir_modo_juego) {
    // Closing first restores the bar and gui_escena before the callback arranges its own panels.
    BotonCerrarTienda();
    abrir_modo_juego();
    return;
  }
  Click();
  // Set before the load is requested: this static is what the next main menu's Awake reads and
  // then clears.
  abrir_modo_juego_al_entrar = true;
  Cargar(NombresEscenas::menu_principal);
}

void LogicaBarraSuperiorMenus::Click() { RecursosMenus::ReproducirSonido(sonido_boton); }

void LogicaBarraSuperiorMenus::Cargar(const char* nombre_escena) {
  RecursosMenus::CargarEscenaTrasSonido(*this, sonido_boton, nombre_escena);
}

void LogicaBarraSuperiorMenus::Mostrar(engine::Object* objeto, bool visible) {
  if (objeto) objeto->SetActive(visible);
}
