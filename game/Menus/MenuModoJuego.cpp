/*
 * Drives a panel of three car classes: it marks the chosen one, opens or locks the buttons by
 * ownership and sells a locked class. Ownership, price and choice are read from DatosCoches and
 * money from DatosGenerales, so the panel keeps no copy of them. Awake paints it once. After that
 * the select and unlock buttons write to those stores first and then go through Seleccionar, which
 * moves the frame, the figures, the car and the main menu together.
 */
#include "game/Menus/MenuModoJuego.hpp"

#include <string>

#include "engine/core/Engine.hpp"
#include "engine/resources/Resources.hpp"
#include "engine/resources/Sprite.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "game/GUI/HUDDinero.hpp"
#include "game/LogicaEscenas/GestionadorCocheMenu.hpp"
#include "game/LogicaEscenas/LogicaEscenaMenuInicio.hpp"
#include "game/LogicaEscenas/LogicaEscenaPresentacion.hpp"
#include "game/Menus/FormatoMenus.hpp"
#include "game/Menus/RecursosMenus.hpp"
#include "game/Principales/DatosPersistentes/DatosCoches.hpp"
#include "game/Principales/DatosPersistentes/DatosGenerales.hpp"
#include "game/Utilidades/NombresEscenas.hpp"

namespace {

constexpr std::string_view ruta_icono_modo_juego = "TexturasIconoModosJuego/IconoCoche_";

// Accepts null, so the loops below can pass array slots that were left unset.
void Mostrar(engine::Object* objeto, bool visible) {
  if (objeto) objeto->SetActive(visible);
}

}  // namespace

void MenuModoJuego::Awake() {
  // Every career owns the STANDARD class.
  DatosCoches::SetCocheComprado(0);
  engine::Resources& recursos = engine().resources();
  for (int i = 0; i < numero_modos; ++i) {
    const std::string ruta = std::string(ruta_icono_modo_juego) + std::to_string(i);
    engine::ui::Image* icono = array_iconos_coches_modo_juego[static_cast<std::size_t>(i)];
    // The path ends in the class number, as in "IconoCoche_2" for class 2. Without a sprite under
    // that path the image keeps both its look and its colour.
    if (icono && recursos.Has<engine::Sprite>(ruta)) {
      icono->sprite = recursos.Load<engine::Sprite>(ruta);
      icono->color = engine::Color::White();
    }
  }
  if (!sonido_boton) sonido_boton = RecursosMenus::BuscarSonidoPulsacion(scene());
  const int seleccionado = DatosCoches::GetCocheSeleccionado();
  // A stored choice outside 0..2 leaves all the frames hidden and the figures untouched. Unlike
  // Seleccionar, this first paint does not call the car or the main menu.
  for (int i = 0; i < numero_modos; ++i) Mostrar(cuadro_seleccion_modo[static_cast<std::size_t>(i)], i == seleccionado);
  ActualizarEstadoBotones();
  ActualizarDatosModo(seleccionado);
}

void MenuModoJuego::ActualizarEstadoBotones() {
  for (int i = 0; i < numero_modos; ++i) {
    const auto k = static_cast<std::size_t>(i);
    const bool comprado = i == 0 || DatosCoches::GetCocheComprado(i);
    if (botones_modo_juego[k]) botones_modo_juego[k]->interactable = comprado;
    Mostrar(botones_comprar_coches[k], !comprado);
    // The price is written only for a locked class; for an owned one the buy button has just been
    // hidden.
    if (!comprado && array_guitext_precio_botones_comprar_coche[k]) {
      array_guitext_precio_botones_comprar_coche[k]->SetText(
          FormatoMenus::Miles(DatosCoches::GetCosteDesbloqueoCoche(i)));
    }
  }
}

void MenuModoJuego::ActualizarDatosModo(int indice_modo) {
  // The test must come before the cast, since -1 would become a huge array index.
  if (indice_modo < 0 || indice_modo >= numero_modos) return;
  const auto k = static_cast<std::size_t>(indice_modo);
  if (guitext_datos_velocidad_modo) guitext_datos_velocidad_modo->SetText(datos_velocidad[k]);
  if (guitext_datos_vuelta_modo) guitext_datos_vuelta_modo->SetText(datos_vueltas[k]);
  if (guitext_datos_desagaste_neumaticos_modo) guitext_datos_desagaste_neumaticos_modo->SetText(datos_desgaste[k]);
}

// Ownership is not checked here: ActualizarEstadoBotones keeps the button of a locked class from
// being pressed, so any other caller must check first.
void MenuModoJuego::BotonModoJuego(int indice_modo) {
  if (indice_modo < 0 || indice_modo >= numero_modos) return;
  DatosCoches::SetCocheSeleccionado(indice_modo);
  Seleccionar(indice_modo);
  RecursosMenus::ReproducirSonido(sonido_boton);
}

void MenuModoJuego::BotonDesbloquearCoche(int indice_modo) {
  if (indice_modo < 0 || indice_modo >= numero_modos) return;
  // Money equal to the price is enough: 300 against a price of 300 passes the test and leaves 0.
  const int precio = DatosCoches::GetCosteDesbloqueoCoche(indice_modo);
  // The one road of a class purchase: refused quietly without the money, else charged and shown.
  if (DatosGenerales::GetDinero() < precio) return;
  DatosCoches::SetCocheSeleccionado(indice_modo);
  DatosCoches::SetCocheComprado(indice_modo);
  DatosGenerales::SetDinero(DatosGenerales::GetDinero() - precio);
  if (script_hud_dinero) script_hud_dinero->ActualizarHUDDinero(true);
  Seleccionar(indice_modo);
  RecursosMenus::ReproducirSonido(sonido_boton);
  // Has to follow SetCocheComprado, so that the new class is read as owned and its select button
  // opens.
  ActualizarEstadoBotones();
}

void MenuModoJuego::BotonMenuPrincipal() {
  RecursosMenus::ReproducirSonido(sonido_boton);
  // Until a language has been established this button leads to the options scene, and no saved
  // language is applied.
  if (DatosGenerales::GetIdiomaEstablecido()) {
    LogicaEscenaPresentacion::AplicarIdiomaGuardado();
    RecursosMenus::CargarEscenaTrasSonido(*this, sonido_boton, NombresEscenas::menu_principal);
  } else {
    RecursosMenus::CargarEscenaTrasSonido(*this, sonido_boton, NombresEscenas::opciones);
  }
}

// ActualizarMenuPrincipal receives no index, so both callers store the choice before they come
// here.
void MenuModoJuego::Seleccionar(int indice_modo) {
  for (int i = 0; i < numero_modos; ++i) Mostrar(cuadro_seleccion_modo[static_cast<std::size_t>(i)], i == indice_modo);
  ActualizarDatosModo(indice_modo);
  if (script_gestionador_coche_menu) script_gestionador_coche_menu->MostrarCoche(indice_modo);
  if (script_logica_escena_menu_principal) script_logica_escena_menu_principal->ActualizarMenuPrincipal();
}
