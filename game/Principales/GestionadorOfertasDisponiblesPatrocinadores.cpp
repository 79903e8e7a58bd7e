/*
 * Signs the sponsor on the chosen offer card for the slot marked active in DatosPatrocinadores.
 * BotonContratar turns the card into a sponsor index, FirmarContrato checks and signs, and the
 * money display, the slot and the panel change after a successful signing.
 */
#include "game/Principales/GestionadorOfertasDisponiblesPatrocinadores.hpp"

#include "engine/core/Scene.hpp"
#include "game/GUI/HUDDinero.hpp"
#include "game/Menus/RecursosMenus.hpp"
#include "game/Principales/GestionadorSlotPatrocinadores.hpp"

void GestionadorOfertasDisponiblesPatrocinadores::Awake() {
  // A sound that is already assigned is kept; the scene is searched when there is none.
  if (!sonido_boton) sonido_boton = RecursosMenus::BuscarSonidoPulsacion(scene());
}

bool GestionadorOfertasDisponiblesPatrocinadores::FirmarContrato(int indice_slot, int indice_patrocinador) {
  // Both indices are checked before the slot's state is read, so a bad one changes nothing.
  if (indice_slot < 0 || indice_slot >= DatosPatrocinadores::numero_slots) return false;
  if (indice_patrocinador < 0 || indice_patrocinador >= DatosPatrocinadores::numero_patrocinadores_slot) return false;
  // A slot signs once: its offers come back only after the contract has run out.
  if (DatosPatrocinadores::GetEstadoSlot(indice_slot) == DatosPatrocinadores::estado_slot_contratado) return false;
  DatosPatrocinadores::FirmarContratoSlot(indice_slot, indice_patrocinador);
  return true;
}

void GestionadorOfertasDisponiblesPatrocinadores::BotonContratar(int indice_boton) {
  RecursosMenus::ReproducirSonido(sonido_boton);
  const int s = DatosPatrocinadores::indice_slot_activo;
  if (s < 0 || s >= DatosPatrocinadores::numero_slots) return;
  GestionadorSlotPatrocinadores* slot = array_script_gestionadores_slots[static_cast<std::size_t>(s)];
  if (!slot) return;
  // A refused signing leaves the panel open and the displays as they were.
  if (!FirmarContrato(s, slot->GetOfertasDisponibles(indice_boton))) return;
  if (script_hud_dinero) script_hud_dinero->ActualizarHUDDinero(true);
  slot->ComprobarEstadosSlot();
  slot->EstablecerHUDPatrocinador();
  if (panel_ofertas) panel_ofertas->SetActive(false);
}

void GestionadorOfertasDisponiblesPatrocinadores::BotonCerrarOfertas() {
  RecursosMenus::ReproducirSonido(sonido_boton);
  if (panel_ofertas) panel_ofertas->SetActive(false);
}
