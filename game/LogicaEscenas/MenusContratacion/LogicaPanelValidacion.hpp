#pragma once
// A stand-alone purchase confirmation: its confirm button charges a fixed cost when the money
// reaches it, and otherwise tells the player, with a sound and an information panel, that the
// money falls short. The drivers screen does not use it: its own accept button already charges
// the hiring cost, and both on one button would charge twice.

#include "engine/core/Component.hpp"

namespace engine {
class AudioSource;
class Object;
}  // namespace engine

class HUDDinero;

class LogicaPanelValidacion : public engine::Component {
 public:
  void Awake() override;

  void BotonContratar();
  void BotonCancelar();

  int coste_contratacion = 0;
  engine::AudioSource* sonido_boton = nullptr;
  engine::AudioSource* sonido_desplazamiento_botones = nullptr;
  engine::Object* panel_informacion = nullptr;
  HUDDinero* script_hud_dinero = nullptr;
};
