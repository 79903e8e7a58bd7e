#pragma once
// The captions of the garage's maintenance panel: the explanation of what wear does and the title
// of the performance-loss figure. Written once, before the panel's first frame.

#include "engine/core/Component.hpp"

namespace engine::ui {
class Label;
}

class TextoMenuMantenimiento : public engine::Component {
 public:
  void Start() override;
  void EstablecerTexto();

  engine::ui::Label* guitext_info_detallada_mantenimiento = nullptr;
  engine::ui::Label* guitext_titulo_rendimiento = nullptr;
};
