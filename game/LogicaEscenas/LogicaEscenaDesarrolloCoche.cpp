/*
 * Switches the garage between its panels and paints the show car for the selected class. Start
 * takes the class index that EstablecerMateriales relies on, paints the car in the user's livery
 * and opens maintenance when a component is below the threshold. The panel buttons go through
 * GestionarGUIActivos, whose helper sets the main panel, the bar and three menus together while
 * the livery editor is handled apart. Closing a panel resets the editor and the car to team 0
 * before the main panel returns.
 */
#include "game/LogicaEscenas/LogicaEscenaDesarrolloCoche.hpp"

#include <span>

#include "engine/core/Scene.hpp"
#include "engine/resources/Material.hpp"
#include "game/LogicaEscenas/EdicionCoches/LogicaPanelEdicionCoche.hpp"
#include "game/Menus/RecursosMenus.hpp"
#include "game/Principales/DatosPersistentes/Coche.hpp"
#include "game/Principales/DatosPersistentes/DatosCoches.hpp"
#include "game/Utilidades/NombresEscenas.hpp"

namespace {

void Mostrar(engine::Object* objeto, bool visible) {
  if (objeto) objeto->SetActive(visible);
}

}  // namespace

void LogicaEscenaDesarrolloCoche::Awake() {
  if (!sonido_boton) sonido_boton = RecursosMenus::BuscarSonidoPulsacion(scene());
}

void LogicaEscenaDesarrolloCoche::Start() {
  coche_seleccionado = DatosCoches::GetCocheSeleccionado();
  // Needs coche_seleccionado from the line above, since that index picks both the material and the
  // list of teams.
  EstablecerMateriales(equipo_player);
  // With nothing due, no panel call is made and the scene keeps the visibility it was built with.
  if (NecesitaMantenimiento(coche_seleccionado)) GestionarGUIActivos(false, false, false, true, false);
}

bool LogicaEscenaDesarrolloCoche::NecesitaMantenimiento(int indice_coche) {
  for (int i = 0; i < DatosCoches::numero_componentes_mantenimiento; ++i) {
    // The comparison is strict: a state of 7 asks for maintenance, 8 does not, and the first low
    // component ends the search.
    if (DatosCoches::GetEstadoMantenimiento(i, indice_coche) < estado_minimo_sin_mantenimiento) return true;
  }
  return false;
}

void LogicaEscenaDesarrolloCoche::GestionarGUIActivos(bool activar_menu_principal, bool activar_menu_ajustes,
                                                      bool activar_menu_mejoras, bool activar_menu_mantenimiento,
                                                      bool activar_panel_edicion) {
  const auto mostrar = [this](bool principal, bool ajustes, bool mejoras, bool mantenimiento) {
    Mostrar(menu_principal, principal);
    Mostrar(barra_superior, principal);
    Mostrar(menu_ajustes, ajustes);
    Mostrar(menu_mejoras, mejoras);
    Mostrar(menu_mantenimiento, mantenimiento);
  };
  if (activar_menu_principal) {
    mostrar(true, false, false, false);
    Mostrar(panel_edicion, false);
  } else if (activar_menu_ajustes) {
    mostrar(false, true, false, false);
  } else if (activar_menu_mejoras) {
    mostrar(false, false, true, false);
    Mostrar(panel_edicion, false);
  } else if (activar_menu_mantenimiento) {
    mostrar(false, false, false, true);
    Mostrar(panel_edicion, false);
  } else if (activar_panel_edicion) {
    mostrar(false, false, false, false);
    Mostrar(panel_edicion, true);
  } else {
    return;
  }
  // Read from the object rather than from the request, because the setup branch leaves the editor
  // untouched: if it was active, the show car stays visible with the setup panel. After upgrades
  // or maintenance this is false.
  const bool edicion_visible = panel_edicion && panel_edicion->activeSelf();
  Mostrar(expositor_coche, activar_menu_principal || edicion_visible);
}

void LogicaEscenaDesarrolloCoche::EstablecerMateriales(int contador_piloto) {
  if (coche_seleccionado < 0 || coche_seleccionado >= numero_clases_coche) return;
  engine::Material* material = array_materiales_modelo_coche[static_cast<std::size_t>(coche_seleccionado)].get();
  const std::span<Coche> equipos = DatosCoches::ObtenerArrayModeloCoches(coche_seleccionado);
  // Without the team records (built at start-up) the show car keeps its own paint.
  if (!material || contador_piloto < 0 || static_cast<std::size_t>(contador_piloto) >= equipos.size()) return;
  equipos[static_cast<std::size_t>(contador_piloto)].PintarMaterial(*material);
}

void LogicaEscenaDesarrolloCoche::BotonUpgrade() {
  GestionarGUIActivos(false, false, true, false, false);
  RecursosMenus::ReproducirSonido(sonido_boton);
}

void LogicaEscenaDesarrolloCoche::BotonMantenimiento() {
  GestionarGUIActivos(false, false, false, true, false);
  RecursosMenus::ReproducirSonido(sonido_boton);
}

void LogicaEscenaDesarrolloCoche::BotonConfiguracionCoche() {
  GestionarGUIActivos(false, true, false, false, false);
  RecursosMenus::ReproducirSonido(sonido_boton);
}

void LogicaEscenaDesarrolloCoche::BotonPanelEdicionCoches() {
  GestionarGUIActivos(false, false, false, false, true);
  RecursosMenus::ReproducirSonido(sonido_boton);
}

void LogicaEscenaDesarrolloCoche::BotonCerrarPaneles() {
  // A team browsed in the editor is dropped here, so the editor and the car agree when the main
  // panel returns.
  if (script_panel_edicion) {
    script_panel_edicion->SetContadorPiloto(equipo_player);
    script_panel_edicion->EstablecerPanelPiloto(equipo_player);
  }
  EstablecerMateriales(equipo_player);
  GestionarGUIActivos(true, false, false, false, false);
  RecursosMenus::ReproducirSonido(sonido_boton);
}

void LogicaEscenaDesarrolloCoche::BotonMenuPrincipal() {
  RecursosMenus::ReproducirSonido(sonido_boton);
  RecursosMenus::CargarEscenaTrasSonido(*this, sonido_boton, NombresEscenas::menu_principal);
}
