#pragma once
// The captions of the race controls' help in the race preparation: its title, the three lanes and
// the way into the pits.

#include "engine/core/Component.hpp"

namespace engine::ui {
class Label;
}

class TextoMenuTutorialControles : public engine::Component {
 public:
  void Start() override;
  void EstablecerTexto();

  engine::ui::Label* guitext_titulo_tutorial = nullptr;
  engine::ui::Label* guitext_titulo_carril_externo = nullptr;
  engine::ui::Label* guitext_titulo_carril_central = nullptr;
  engine::ui::Label* guitext_titulo_carril_interno = nullptr;
  engine::ui::Label* guitext_informacion_boxes = nullptr;
};
