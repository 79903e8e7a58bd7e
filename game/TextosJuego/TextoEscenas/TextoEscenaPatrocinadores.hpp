#pragma once
// The captions of the sponsors screen: the titles of its two groups of slots, the per-race
// sponsors and the objective sponsors. Written once, before the screen's first frame.

#include "engine/core/Component.hpp"

namespace engine::ui {
class Label;
}

class TextoEscenaPatrocinadores : public engine::Component {
 public:
  void Start() override;
  void EstablecerTexto();

  engine::ui::Label* guitext_patrocinadores_por_carrera = nullptr;
  engine::ui::Label* guitext_patrocinadores_por_objetivo = nullptr;
};
