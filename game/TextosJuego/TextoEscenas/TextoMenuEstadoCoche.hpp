#pragma once
// The captions of the race's car-status panel: the four setup areas, the section titles (selected
// setup, performance, driving, tyres, maintenance) and the five performance figures. Written once,
// before the panel's first frame.

#include <array>

#include "engine/core/Component.hpp"

namespace engine::ui {
class Label;
}

class TextoMenuEstadoCoche : public engine::Component {
 public:
  void Start() override;

  // Engine, transmission, suspension, aerodynamics, each followed by ":".
  std::array<engine::ui::Label*, 4> array_titulos_ajustes{};
  engine::ui::Label* guitext_titulo_configuracion_seleccionada = nullptr;
  engine::ui::Label* guitext_titulo_rendimiento = nullptr;
  engine::ui::Label* guitext_titulo_conduccion = nullptr;
  engine::ui::Label* guitext_titulo_neumaticos = nullptr;
  engine::ui::Label* guitext_titulo_mantenimiento = nullptr;
  // Top speed, acceleration, grip, braking, tyre wear, each followed by ":".
  engine::ui::Label* guitext_velocidad_maxima = nullptr;
  engine::ui::Label* guitext_aceleracion = nullptr;
  engine::ui::Label* guitext_agarre = nullptr;
  engine::ui::Label* guitext_frenada = nullptr;
  engine::ui::Label* guitext_desgaste_neumaticos = nullptr;
};
