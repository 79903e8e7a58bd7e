#pragma once
// The captions of the garage: the four performance figures of the car beside the show car, the
// buttons that open the panels, the setup panel's back button, and the livery editor's load button
// and its message. Written once, before the garage's first frame.

#include "engine/core/Component.hpp"

namespace engine::ui {
class Label;
}

class TextoEscenaDesarrolloCoche : public engine::Component {
 public:
  void Start() override;
  void EstablecerTexto();

  engine::ui::Label* guitext_velocidad_maxima = nullptr;
  engine::ui::Label* guitext_aceleracion = nullptr;
  engine::ui::Label* guitext_agarre = nullptr;
  engine::ui::Label* guitext_frenada = nullptr;
  engine::ui::Label* guitext_boton_mejoras = nullptr;
  engine::ui::Label* guitext_boton_mantenimiento = nullptr;
  engine::ui::Label* guitext_boton_ajustes = nullptr;
  engine::ui::Label* guitext_boton_librea = nullptr;
  engine::ui::Label* guitext_boton_unete_a_discord = nullptr;
  // The setup panel's way back, which keeps the setup chosen.
  engine::ui::Label* guitext_boton_atras = nullptr;
  engine::ui::Label* guitext_boton_cargar_librea = nullptr;
  engine::ui::Label* guitext_info_carga_textura = nullptr;
};
