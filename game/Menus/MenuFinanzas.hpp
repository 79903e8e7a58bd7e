#pragma once
// The finance panel of the main menu: what one championship race would bring in and cost with the
// contracts signed now — the sponsors' pay per race and their objective bonuses (counted as if
// every target were met), the prize for a win at the professional difficulty, the team's expenses
// of the last race and the driver's salary — and the balance of all of it. Worked out each time
// the panel is shown.

#include "engine/core/Component.hpp"

namespace engine::ui {
class Label;
}

class MenuFinanzas : public engine::Component {
 public:
  static constexpr int numero_slots = 6;
  static constexpr int primer_slot_objetivo = 3;  // slots 0-2 pay per race, 3-5 per objective
  static constexpr int factor_premio_posicion = 60;  // × 500: a win at the professional difficulty
  inline static const char* const texto_primera_posicion = " [1st Pos] ";

  void OnEnable() override;

  engine::ui::Label* guitext_valor_prima_por_etapa = nullptr;
  engine::ui::Label* guitext_valor_prima_por_objetivos = nullptr;
  engine::ui::Label* guitext_valor_ingresos_por_posicion = nullptr;
  engine::ui::Label* guitext_valor_gastos_equipo = nullptr;
  engine::ui::Label* guitext_valor_gastos_piloto = nullptr;
  engine::ui::Label* guitext_balance = nullptr;
  int dinero_etapa_completada = 0;
  int dinero_objetivo_patrocinador = 0;
};
