/*
 * Charges a fixed cost to the shared money on confirmation, or shows an information panel when it
 * is not enough. Neither button hides anything here.
 */
#include "game/LogicaEscenas/MenusContratacion/LogicaPanelValidacion.hpp"

#include "engine/core/Scene.hpp"
#include "game/GUI/HUDDinero.hpp"
#include "game/Menus/RecursosMenus.hpp"
#include "game/Principales/DatosPersistentes/DatosGenerales.hpp"

void LogicaPanelValidacion::Awake() {
  if (!sonido_boton) sonido_boton = RecursosMenus::BuscarSonidoPulsacion(scene());
}

void LogicaPanelValidacion::BotonContratar() {
  RecursosMenus::ReproducirSonido(sonido_boton);
  const int dinero = DatosGenerales::GetDinero();
  if (dinero < coste_contratacion) {
    RecursosMenus::ReproducirSonido(sonido_desplazamiento_botones);
    if (panel_informacion) panel_informacion->SetActive(true);
    // Leaves before the charge: 300 against a cost of 500 stays 300, while exactly 500 is accepted
    // and leaves 0.
    return;
  }
  DatosGenerales::SetDinero(dinero - coste_contratacion);
  if (script_hud_dinero) script_hud_dinero->ActualizarHUDDinero(true);
}

void LogicaPanelValidacion::BotonCancelar() { RecursosMenus::ReproducirSonido(sonido_boton); }
