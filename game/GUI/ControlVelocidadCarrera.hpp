#pragma once
// The race speed a player picks to watch a race go by faster: 1×, 2×, 4× or 8×. A small button
// on the race screen steps through them (back to 1× after 8×), and the + and − keys go one step
// up or down. The window then runs that many game frames for each frame it draws, so the race
// itself is the same race at any speed. Leaving the race scene returns to normal speed.

#include <array>
#include <cstddef>
#include <string>

#include "engine/core/Component.hpp"

namespace engine::ui {
class Button;
class Label;
}  // namespace engine::ui

class ControlVelocidadCarrera : public engine::Component {
 public:
  static constexpr std::array<int, 4> factores_velocidad = {1, 2, 4, 8};

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void BotonVelocidad();  // the next speed, round to 1× after the fastest
  void Mas();
  void Menos();
  int GetFactor() const { return factores_velocidad[indice_]; }

  engine::ui::Button* boton_velocidad = nullptr;  // (scene)
  engine::ui::Label* texto_velocidad = nullptr;   // its caption (scene)

 private:
  void Aplicar(std::size_t indice);

  std::size_t indice_ = 0;
  // "1×" .. "8×", written once.
  std::array<std::string, factores_velocidad.size()> textos_{};
};
