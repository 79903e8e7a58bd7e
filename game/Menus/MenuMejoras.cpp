/*
 * Sells upgrade steps and keeps one area's widgets on view at a time. ComprarMejora holds the
 * rules of a sale and works on stored data alone, so it can run without a panel;
 * BotonComprarMejora calls it and then refreshes whatever the sale changed. The captions are
 * rebuilt from DatosCoches on each refresh, while coche_seleccionado and indice_panel_activo tell
 * the refreshes which class and area to read. Start must set the class first, since the texts
 * depend on it.
 */
#include "game/Menus/MenuMejoras.hpp"

#include "engine/core/Scene.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "game/GUI/BarrasEstadoCoche.hpp"
#include "game/GUI/HUDDinero.hpp"
#include "game/Menus/FormatoMenus.hpp"
#include "game/Menus/RecursosMenus.hpp"
#include "game/Principales/DatosPersistentes/DatosGenerales.hpp"

namespace {

bool AreaValida(int indice_mejora) { return indice_mejora >= 0 && indice_mejora < MenuMejoras::numero_areas; }

// Scene objects take this overload and components take the template below, which switches the
// object that owns them. Both accept null, so a panel may leave widgets unset.
void Mostrar(engine::Object* objeto, bool visible) {
  if (objeto) objeto->SetActive(visible);
}

template <class T>
void Mostrar(T* componente, bool visible) {
  if (componente) componente->object().SetActive(visible);
}

void Escribir(engine::ui::Label* label, const std::string& texto) {
  if (label) label->SetText(texto);
}

}  // namespace

void MenuMejoras::Awake() {
  if (!sonido_boton) sonido_boton = RecursosMenus::BuscarSonidoPulsacion(scene());
  if (!sonido_comprar_mejora) {
    sonido_comprar_mejora = RecursosMenus::BuscarSonido(scene(), RecursosMenus::nombre_sonido_comprar_mejora);
  }
}

void MenuMejoras::OnEnable() { ActualizarHUDDinero(); }

void MenuMejoras::Start() {
  coche_seleccionado = DatosCoches::GetCocheSeleccionado();
  ActualizarHUDDinero();
  // Opening area 0 sets indice_panel_activo, which the count refresh on the next line uses for the
  // central label.
  ActivarPanelMejora(0);
  ActualizarTextosNiveles();
}

int MenuMejoras::CalcularMejorasTotalesDesbloqueadas(int indice_coche) {
  return DatosCoches::CalcularMejorasTotalesDesbloqueadas(indice_coche);
}

bool MenuMejoras::ComprarMejora(int indice_coche, int indice_mejora) {
  if (!AreaValida(indice_mejora)) return false;
  const int nivel = DatosCoches::GetNivelMejoraCoche(indice_coche, indice_mejora);
  const int pasos = DatosCoches::GetMejorasDesbloqueadas(indice_coche, indice_mejora);
  // The price follows the level already reached, so it is read before the level rises.
  const int precio = DatosCoches::GetCosteMejora(indice_coche, nivel);
  const int dinero = DatosGenerales::GetDinero();
  // Money equal to the price is enough: 1,000 in hand buys a step at 1,000 and leaves 0.
  if (dinero < precio) return false;
  // A complete area shows "MAX" and sells nothing more, even should a damaged save have left its
  // level and its count apart.
  if (pasos >= numero_pasos || nivel >= numero_pasos) return false;
  // Writing starts only once every check has passed, so a refused sale leaves money, level and
  // count as they were. Level and count rise together from the values read above.
  DatosGenerales::SetDinero(dinero - precio);
  DatosCoches::SetNivelMejoraCoche(indice_coche, indice_mejora, nivel + 1);
  DatosCoches::SetMejorasDesbloqueadas(indice_coche, indice_mejora, pasos + 1);
  return true;
}

std::string MenuMejoras::TextoPrecioMejora(int indice_coche, int indice_mejora) {
  const int nivel = DatosCoches::GetNivelMejoraCoche(indice_coche, indice_mejora);
  // The level decides the caption here, while the "n/12" text is taken from the count.
  if (nivel >= numero_pasos) return texto_maximo;
  return FormatoMenus::Miles(DatosCoches::GetCosteMejora(indice_coche, nivel));
}

std::string MenuMejoras::TextoNivelMejora(int indice_coche, int indice_mejora) {
  return std::to_string(DatosCoches::GetMejorasDesbloqueadas(indice_coche, indice_mejora)) + "/" +
         std::to_string(numero_pasos);
}

void MenuMejoras::BotonActivarPanelCentral(int indice_mejora) {
  ActivarPanelMejora(indice_mejora);
  RecursosMenus::ReproducirSonido(sonido_boton);
}

void MenuMejoras::ActivarPanelMejora(int i) {
  // An invalid index leaves the open area and its widgets unchanged.
  if (!AreaValida(i)) return;
  indice_panel_activo = i;
  for (int a = 0; a < numero_areas; ++a) {
    const auto k = static_cast<std::size_t>(a);
    // True for exactly one area, since i is in range: opening area 2 shows its widgets and hides
    // those of the other seven in the same pass. The tab counts are not switched here, so they
    // stay as they are.
    const bool abierta = a == i;
    Mostrar(array_iconos_mejoras[k], abierta);
    Mostrar(array_flechas_panel_activo[k], abierta);
    Mostrar(array_textos_botones_mejora[k], abierta);
    Mostrar(array_paneles_centrales[k], abierta);
    Mostrar(array_botones_comprar[k], abierta);
    if (engine::ui::Image* pestana = array_botones_activar_panel_central[k]) {
      pestana->color = abierta ? color_boton_panel_activado : color_boton_panel_desactivado;
    }
  }
  // Prices are written for all areas, including those just hidden, so a label is already current
  // when its area opens.
  ActualizarTextosPrecios();
  Escribir(guitext_texto_nivel_mejora_panel_central, TextoNivelMejora(coche_seleccionado, i));
}

void MenuMejoras::ActualizarTextosPrecios() {
  for (int a = 0; a < numero_areas; ++a) {
    Escribir(array_textos_botones_mejora[static_cast<std::size_t>(a)], TextoPrecioMejora(coche_seleccionado, a));
  }
}

void MenuMejoras::ActualizarTextosNiveles() {
  for (int a = 0; a < numero_areas; ++a) {
    Escribir(array_textos_niveles_mejoras[static_cast<std::size_t>(a)], TextoNivelMejora(coche_seleccionado, a));
  }
  // The central label repeats the open area's count and has to be rewritten along with the tabs,
  // or the two would disagree after a purchase.
  Escribir(guitext_texto_nivel_mejora_panel_central, TextoNivelMejora(coche_seleccionado, indice_panel_activo));
}

void MenuMejoras::BotonComprarMejora(int indice_mejora) {
  // No word is said when the money falls short: the price on the button is the hint.
  if (!ComprarMejora(coche_seleccionado, indice_mejora)) return;
  // The step just bought changes the level, so the next price, or "MAX" after the twelfth step,
  // has to replace the old caption.
  ActualizarTextosPrecios();
  ActualizarHUDDinero();
  // Comes after the sale has been stored, so that the bars are rescaled with the new step in
  // place.
  if (script_barras_estado_coche) script_barras_estado_coche->ReescalarBarras();
  RecursosMenus::ReproducirSonido(sonido_boton);
  RecursosMenus::ReproducirSonido(sonido_comprar_mejora);
  ActualizarTextosNiveles();
}

void MenuMejoras::ActualizarHUDDinero() {
  // Two separate displays may show the money, and either can be absent; both are refreshed so that
  // they agree.
  if (script_hud_dinero_barra_superior) script_hud_dinero_barra_superior->ActualizarHUDDinero(false);
  if (script_hud_dinero_menu_mejoras) script_hud_dinero_menu_mejoras->ActualizarHUDDinero(false);
}
