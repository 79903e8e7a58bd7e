#pragma once
// The four performance bars of the car being played, with their figures: top speed,
// acceleration and the two handling figures. Each value has a base bar (the class's own figure)
// and, behind it, a longer bar that adds the upgrades bought; both grow from the left edge of the
// background toward their lengths. The upgrade screen shows it and refreshes it after every
// purchase.

#include <array>
#include <string>

#include "engine/core/Component.hpp"

namespace engine::ui {
class Image;
class Label;
class RectLayout;
}  // namespace engine::ui

class BarrasEstadoCoche : public engine::Component {
 public:
  static constexpr int numero_barras = 4;
  static constexpr float unidades_fondo = 100.0f;           // value units across the background bar
  static constexpr float longitud_por_nivel_mejora = 0.5f;  // bar units one upgrade level adds
  static constexpr float smooth_defecto = 2.0f;             // share of the way to the target per second

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;

  // Recomputes the upgrade sums, restarts both bars of every value from nothing and refreshes
  // the figures.
  void ReescalarBarras();
  void EstablecerHUDNumericoBarrasEstadoCoche();

  // The text of value i for a base figure and an upgrade sum ("190 mph", "2.45 seg", "+81.5%").
  std::string TextoValor(int i, float base, float suma_mejoras) const;
  // Default number form: up to seven significant digits, no trailing zeros.
  static std::string NumeroTexto(float valor);

  std::array<engine::ui::Image*, numero_barras> array_barras_prestaciones{};               // (scene)
  std::array<engine::ui::Image*, numero_barras> array_barras_mejoras{};                    // (scene)
  std::array<engine::ui::Label*, numero_barras> array_texto_hud_numerico_barras_estado{};  // (scene)
  engine::ui::Image* fondo_barra_velocidad_maxima_coche = nullptr;                         // (scene)
  float factor_conversion = 0.0f;
  float posicion_x_origen_barras = 0.0f;
  std::array<float, numero_barras> array_multiplicadores_prestaciones = {0.2f, 4.1f, 22.2f, 0.5f};
  std::array<float, numero_barras> array_multiplicador_prestaciones_texto = {1.0f, 0.05f, 0.05f, 0.5f};
  std::array<float, numero_barras> array_mejora_prestacion{};
  float smooth = smooth_defecto;
  bool escalar_barras = false;
  int coche_seleccionado = 0;

 private:
  // Puts a bar of this width with its left end on the bars' origin.
  void ColocarBarra(engine::ui::RectLayout* barra, float ancho);
  float Base(int i) const;

  std::array<engine::ui::RectLayout*, numero_barras> layouts_prestaciones_{};
  std::array<engine::ui::RectLayout*, numero_barras> layouts_mejoras_{};
};
