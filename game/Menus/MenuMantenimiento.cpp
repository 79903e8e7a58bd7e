/*
 * Shows the wear of the selected car and sells repairs one step at a time. Start collects the cell
 * images and paints them; after that, each press of a repair button goes through
 * RealizarReparacion, which changes money and state, and then through ActualizarMenuMantenimiento,
 * which repaints from the stored state. The panel keeps no copy of the component states, only the
 * class index and the repair price.
 */
#include "game/Menus/MenuMantenimiento.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/Scene.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "game/GUI/HUDDinero.hpp"
#include "game/GUI/LogicaIconoAlertaMantenimiento.hpp"
#include "game/Menus/FormatoMenus.hpp"
#include "game/Menus/MenuEstadoCoche.hpp"
#include "game/Menus/RecursosMenus.hpp"
#include "game/Principales/DatosPersistentes/DatosGenerales.hpp"

void MenuMantenimiento::Awake() {
  if (!sonido_reparar) sonido_reparar = RecursosMenus::BuscarSonido(scene(), RecursosMenus::nombre_sonido_comprar_mejora);
}

void MenuMantenimiento::OnEnable() {
  // The price is recalculated before the buttons are written, because their text comes from the
  // stored coste_reparacion.
  RecalcularCoste();
  EstablecerTextoCosteBotones();
  if (script_hud_dinero_barra_superior) script_hud_dinero_barra_superior->ActualizarHUDDinero(false);
}

void MenuMantenimiento::Start() {
  coche_seleccionado = DatosCoches::GetCocheSeleccionado();
  RecalcularCoste();
  if (icono_coche) icono_coche->sprite = RecursosMenus::IconoMenuCoche(engine().resources(), coche_seleccionado);
  // The cells must be collected before the refresh below, which skips null cells and would
  // otherwise light nothing.
  RecogerCeldas();
  ActualizarMenuMantenimiento();
  EstablecerTextoCosteBotones();
}

void MenuMantenimiento::RecalcularCoste() {
  coche_seleccionado = DatosCoches::GetCocheSeleccionado();
  coste_reparacion = DatosCoches::GetCosteReparacionCoche(coche_seleccionado);
}

void MenuMantenimiento::RecogerCeldas() {
  for (std::size_t c = 0; c < grupos_.size(); ++c) {
    // The table holds the address of each group member, not its value, so a group assigned after
    // construction is still found here. Its order is the component index used to read the states.
    engine::Object* grupo = *grupos_[c];
    if (!grupo) continue;
    Celdas& celdas = *celdas_[c];
    for (int k = 0; k < numero_celdas; ++k) {
      engine::Transform* hijo = grupo->transform().GetChild(k);
      // A missing child leaves a null cell, which the painting loop passes over.
      celdas[static_cast<std::size_t>(k)] = hijo ? hijo->object().GetComponent<engine::ui::Image>() : nullptr;
    }
  }
}

void MenuMantenimiento::EstablecerTextoCosteBotones() {
  const std::string texto = FormatoMenus::Miles(coste_reparacion);
  for (engine::ui::Label* label : array_texto_botones_reparar) {
    if (label) label->SetText(texto);
  }
}

void MenuMantenimiento::ActualizarMenuMantenimiento() {
  if (guitext_valor_rendimiento_menu_mantenimiento) {
    guitext_valor_rendimiento_menu_mantenimiento->SetText(
        MenuEstadoCoche::TextoReduccionRendimiento(DatosCoches::ReduccionRendimientoPorMalMantenimientoCoche()));
  }
  for (std::size_t c = 0; c < celdas_.size(); ++c) {
    const int estado = DatosCoches::GetEstadoMantenimiento(static_cast<int>(c), coche_seleccionado);
    const Celdas& celdas = *celdas_[c];
    for (int k = 0; k < numero_celdas; ++k) {
      if (engine::ui::Image* celda = celdas[static_cast<std::size_t>(k)]) {
        // Cells below the state are lit: a state of 7 lights cells 0 to 6 and leaves 7 to 9 unlit,
        // and a state of 0 lights none.
        celda->color = k < estado ? color_celda_activada : color_celda_desactivada;
      }
    }
  }
  if (script_icono_mantenimiento) script_icono_mantenimiento->ActualizarEstadoIconoMantenimiento();
}

bool MenuMantenimiento::RealizarReparacion(int indice_coche, int indice_elemento) {
  if (indice_elemento < 0 || indice_elemento >= numero_componentes) return false;
  const int estado = DatosCoches::GetEstadoMantenimiento(indice_elemento, indice_coche);
  // Checked before any money moves, so a component already at its best costs nothing.
  if (estado >= DatosCoches::estado_mantenimiento_perfecto) return false;
  // The charge is a negative sum with no check of the balance: with 100 in hand and a price of
  // 300, the sum asked for is -300.
  DatosGenerales::SumarDinero(-DatosCoches::GetCosteReparacionCoche(indice_coche));
  DatosCoches::SetEstadoMantenimiento(indice_elemento, estado + 1, indice_coche);
  return true;
}

void MenuMantenimiento::BotonRealizarReparacion(int indice_elemento) {
  if (RealizarReparacion(coche_seleccionado, indice_elemento)) {
    RecursosMenus::ReproducirSonido(sonido_reparar);
    if (script_hud_dinero_barra_superior) script_hud_dinero_barra_superior->ActualizarHUDDinero(false);
  }
  // Runs after a refused repair too, where it just repaints the same state.
  ActualizarMenuMantenimiento();
}
