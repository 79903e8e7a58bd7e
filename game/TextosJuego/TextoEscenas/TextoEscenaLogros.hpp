#pragma once
// The captions of the achievements scene: the forty achievement titles, label i the title of
// achievement i.

#include <array>

#include "engine/core/Component.hpp"

namespace engine::ui {
class Label;
}

class TextoEscenaLogros : public engine::Component {
 public:
  static constexpr int numero_logros = 40;

  void Start() override;
  void EstablecerTexto();

  std::array<engine::ui::Label*, numero_logros> array_titulos_logros{};
};
