/*
 * Slides a row of pages by easing each one towards a target worked out from the current page
 * number. Start records where the pages stand, and those recorded places are the only reference
 * for later targets, so it has to run before the pages move. The buttons change just the page
 * number, the dots and the arrows; Update then does the moving, frame by frame.
 */
#include "game/LogicaEscenas/Carrousel/GestionCarrousel.hpp"

#include <algorithm>

#include "engine/core/Engine.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectLayout.hpp"

namespace {

engine::ui::RectLayout* Lugar(engine::Object* pagina) {
  return pagina ? pagina->GetComponent<engine::ui::RectLayout>() : nullptr;
}

}  // namespace

void GestionCarrousel::Start() {
  coordenadas_inicio_x_panel.clear();
  for (engine::Object* pagina : array_paneles) {
    const engine::ui::RectLayout* lugar = Lugar(pagina);
    // A page without a layout still gets an entry, so that index k means the same page in both
    // lists.
    coordenadas_inicio_x_panel.push_back(lugar ? lugar->position.x : 0.0f);
  }
  contador = 0;
  PintarIndicadores();
  if (boton_izquierda) boton_izquierda->SetActive(false);
}

void GestionCarrousel::BotonDesplazamiento(int indice) {
  // The floor of 0 keeps the clamp's bounds in order when there are no pages.
  const int ultima = std::max(0, static_cast<int>(array_paneles.size()) - 1);
  contador = std::clamp(indice == 1 ? contador + 1 : contador - 1, 0, ultima);
  PintarIndicadores();
  if (boton_izquierda) boton_izquierda->SetActive(contador != 0);
  if (boton_derecha) boton_derecha->SetActive(contador != ultima);
}

void GestionCarrousel::PintarIndicadores() {
  for (std::size_t i = 0; i < array_indicadores_carrousel.size(); ++i) {
    if (array_indicadores_carrousel[i]) {
      array_indicadores_carrousel[i]->color =
          static_cast<int>(i) == contador ? color_activado : color_desactivado;
    }
  }
}

// Page k sits where page k − c started, and the pages before the current one wait a screen width
// apart to the left of the first place.
float GestionCarrousel::ObjetivoX(int pagina) const {
  // With places 0, 1280 and 2560 and contador 1, page 2 heads for 1280, page 1 for 0 and page 0
  // for -1280.
  if (coordenadas_inicio_x_panel.empty()) return 0.0f;
  if (pagina >= contador) return coordenadas_inicio_x_panel[static_cast<std::size_t>(pagina - contador)];
  return coordenadas_inicio_x_panel[0] - static_cast<float>(contador - pagina) * ancho_pantalla;
}

void GestionCarrousel::Update() {
  // At 8 per second a 0.05 s frame covers 0.4 of the remaining way; the cap at 1 stops a long
  // frame from overshooting.
  const float paso = std::clamp(smooth_desplazamiento_panales * engine().time().delta(), 0.0f, 1.0f);
  for (std::size_t k = 0; k < array_paneles.size() && k < coordenadas_inicio_x_panel.size(); ++k) {
    engine::ui::RectLayout* lugar = Lugar(array_paneles[k]);
    if (!lugar) continue;
    const float objetivo = ObjetivoX(static_cast<int>(k));
    lugar->position.x += (objetivo - lugar->position.x) * paso;
  }
}
