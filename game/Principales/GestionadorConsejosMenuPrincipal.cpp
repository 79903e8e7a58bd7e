/*
 * Shows the main menu tip while the counter in DatosGenerales is 0, then raises the counter so
 * that later starts skip it.
 */
#include "game/Principales/GestionadorConsejosMenuPrincipal.hpp"

#include "engine/core/Object.hpp"
#include "engine/ui/Label.hpp"
#include "game/Menus/RecursosMenus.hpp"
#include "game/Principales/DatosPersistentes/DatosGenerales.hpp"
#include "game/TextosJuego/TextoJuego.hpp"

void GestionadorConsejosMenuPrincipal::Start() {
  if (DatosGenerales::GetConsejosMostrados() != 0) return;
  MostrarConsejo(TextoJuego::informacion_menu_principal);
  DatosGenerales::SetConsejosMostrados(DatosGenerales::GetConsejosMostrados() + 1);
}

void GestionadorConsejosMenuPrincipal::MostrarConsejo(std::string_view t) {
  RecursosMenus::ReproducirSonido(sonido_aparicion_mensaje);
  // Label and panel are each optional; the text is set before the panel is made active.
  if (texto_consejo) texto_consejo->SetText(t);
  if (panel_informacion) panel_informacion->SetActive(true);
}
