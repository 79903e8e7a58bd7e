#pragma once
// The captions of the tyre menu: each compound's name and the headings of its three ratings (top
// speed, tyre wear, grip).

#include <array>

#include "engine/core/Component.hpp"
#include "game/ControlVehiculos/TiposCarrera.hpp"

namespace engine::ui {
class Label;
}

class TextoMenuEstrategiaNeumaticos : public engine::Component {
 public:
  void Start() override;

  // Writes every linked label in the current language.
  void EstablecerTexto();

  // By compound, in TipoNeumatico order.
  std::array<engine::ui::Label*, numero_tipos_neumatico> array_titulos_neumaticos{};
  std::array<engine::ui::Label*, numero_tipos_neumatico> array_textos_velocidad_maxima{};
  std::array<engine::ui::Label*, numero_tipos_neumatico> array_textos_desgaste_neumaticos{};
  std::array<engine::ui::Label*, numero_tipos_neumatico> array_textos_agarre{};
};
