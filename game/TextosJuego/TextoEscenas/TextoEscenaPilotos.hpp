#pragma once
// The captions of the drivers screen. The same skill and personality captions appear on three
// driver cards (the team's driver on the main view, the team's driver and the candidate on the
// hiring view) and the skill captions once more on the four spending buttons; the salary caption
// sits on all three cards. Written once, before the screen's first frame.

#include <array>
#include <vector>

#include "engine/core/Component.hpp"
#include "game/Principales/DatosPersistentes/DatosPilotos.hpp"

namespace engine::ui {
class Label;
}

class TextoEscenaPilotos : public engine::Component {
 public:
  using Grupo = std::vector<engine::ui::Label*>;

  void Start() override;
  void EstablecerTexto();

  // Engine performance, cornering, tyre wear, vehicle integrity.
  std::array<Grupo, DatosPilotos::numero_habilidades> array_titulos_habilidades;
  // Charisma, aggressiveness, experience, motivation, overtaking.
  std::array<Grupo, DatosPilotos::numero_rasgos_personalidad> array_titulos_personalidad;
  Grupo array_textos_nivel_maximo;
  // Both replace buttons and the confirmation's question.
  Grupo array_textos_reemplazar;
  // Each followed by ":".
  Grupo array_textos_sueldo;
  // The candidate's hiring cost, followed by ":".
  engine::ui::Label* guitext_titulo_coste_contratacion = nullptr;
  // The main view's card and the hiring view's team side.
  Grupo array_titulos_piloto_actual;
  engine::ui::Label* guitext_boton_aceptar = nullptr;
  engine::ui::Label* guitext_boton_cancelar = nullptr;
};
