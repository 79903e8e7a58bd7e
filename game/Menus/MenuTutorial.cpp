/*
 * Shows one of five pages and colours its tab to match. No record of the open page is kept: each
 * change clears all five and then sets the chosen one.
 */
#include "game/Menus/MenuTutorial.hpp"

#include "engine/core/Object.hpp"
#include "engine/core/Scene.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "game/Menus/RecursosMenus.hpp"

void MenuTutorial::Start() {
  // Only the tabs are painted here. No page is switched on or off, so page 0 has to be the one
  // already showing for its active tab to be right.
  for (int i = 0; i < numero_paneles; ++i) PintarPestana(i, false);
  PintarPestana(0, true);
  if (!sonido_boton) sonido_boton = RecursosMenus::BuscarSonidoPulsacion(scene());
}

void MenuTutorial::BotonAbrirPanel(int indice_panel) {
  RecursosMenus::ReproducirSonido(sonido_boton);
  if (indice_panel < 0 || indice_panel >= numero_paneles) return;
  for (int i = 0; i < numero_paneles; ++i) {
    if (engine::Object* pagina = array_paneles_tutorial[static_cast<std::size_t>(i)]) pagina->SetActive(false);
    PintarPestana(i, false);
  }
  if (engine::Object* pagina = array_paneles_tutorial[static_cast<std::size_t>(indice_panel)]) pagina->SetActive(true);
  PintarPestana(indice_panel, true);
}

// Does not check the index; its callers pass only 0..4.
void MenuTutorial::PintarPestana(int indice, bool activa) {
  const auto k = static_cast<std::size_t>(indice);
  if (engine::ui::Image* boton = array_botones_abrir_paneles[k]) {
    boton->color = activa ? color_boton_panel_activado : color_boton_panel_desactivado;
  }
  if (engine::ui::Label* texto = array_textos_botones_abrir_paneles[k]) {
    texto->SetColor(activa ? color_texto_boton_activado : color_texto_boton_desactivado);
  }
}
