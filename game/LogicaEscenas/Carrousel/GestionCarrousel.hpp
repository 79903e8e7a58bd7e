#pragma once
// A strip of pages side by side that slides one screen width at a time, with a dot per page and
// left and right arrows: the arrows step the page count, the dots show where the strip is, and
// every frame each page glides a fraction of the way to its place (so the strip eases in).

#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"

namespace engine {
class Object;
namespace ui {
class Image;
}  // namespace ui
}  // namespace engine

class GestionCarrousel : public engine::Component {
 public:
  void Start() override;
  void Update() override;

  // 1: the next page; any other value: the previous one (never before the first, nor past the last).
  void BotonDesplazamiento(int indice);

  std::vector<engine::Object*> array_paneles;                    // the pages, laid one screen apart
  std::vector<engine::ui::Image*> array_indicadores_carrousel;  // one dot per page
  engine::Color color_activado = engine::Color::White();
  engine::Color color_desactivado = engine::Color(1.0f, 1.0f, 1.0f, 0.35f);
  float smooth_desplazamiento_panales = 8.0f;  // per second: the share of the way a page moves
  float ancho_pantalla = 1280.0f;               // canvas units between two pages' places
  int contador = 0;
  std::vector<float> coordenadas_inicio_x_panel;  // each page's place before the first frame
  engine::Object* boton_derecha = nullptr;
  engine::Object* boton_izquierda = nullptr;

 private:
  void PintarIndicadores();
  float ObjetivoX(int pagina) const;
};
