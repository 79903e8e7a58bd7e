#pragma once
// The two progress bars of the main menu: how far the car of the class being played has been
// developed (upgrade steps bought out of 96) and how far the team's facilities (steps out of 64).
// Each shows its percentage, floored, with "%"; the bars grow from nothing when the menu opens,
// easing towards their length, and stay pinned to the left of their background.

#include "engine/core/Component.hpp"

namespace engine::ui {
class Label;
class RectLayout;
}  // namespace engine::ui

class BarrasProgresionMenuPrincipal : public engine::Component {
 public:
  static constexpr int mejoras_maximas_coche = 96;  // 8 areas × 12 steps
  static constexpr int nivel_maximo_equipo = 64;    // 4 facilities × 16 steps

  void Update() override;

  // Reads both figures again (the class may have changed) and writes the percentages; the bars
  // ease towards their new length from where they are.
  void ActualizarBarras();

  // The floored percentages, 0-100.
  static int PorcentajeDesarrolloCoche(int indice_coche);
  static int PorcentajeDesarrolloEquipo();

  engine::ui::RectLayout* barra_desarrollo_coche = nullptr;  // the fill, pinned to the left
  engine::ui::RectLayout* barra_desarrollo_equipo = nullptr;
  engine::ui::RectLayout* fondo_barra_desarrollo_coche = nullptr;  // its background
  engine::ui::RectLayout* fondo_barra_desarrollo_equipo = nullptr;
  engine::ui::Label* guitext_porcentaje_desarrollo_coche = nullptr;
  engine::ui::Label* guitext_porcentaje_desarrollo_equipo = nullptr;
  float smooth = 2.0f;  // share of the remaining length closed per second

  int porcentaje_desarrollo_coche = 0;
  int porcentaje_desarrollo_equipo = 0;

 private:
  void Acercar(engine::ui::RectLayout* barra, const engine::ui::RectLayout* fondo, int porcentaje, float paso);
};
