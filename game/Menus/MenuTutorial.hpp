#pragma once
// The tutorial panel of the top bar: five topic pages (tyres, car setup, drivers, upgrades,
// maintenance) behind a row of tabs. A tab shows its page and paints itself active; the others
// are painted inactive.

#include <array>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"

namespace engine {
class AudioSource;
class Object;
namespace ui {
class Image;
class Label;
}  // namespace ui
}  // namespace engine

class MenuTutorial : public engine::Component {
 public:
  static constexpr int numero_paneles = 5;

  void Start() override;

  void BotonAbrirPanel(int indice_panel);

  std::array<engine::Object*, numero_paneles> array_paneles_tutorial{};
  std::array<engine::ui::Image*, numero_paneles> array_botones_abrir_paneles{};
  std::array<engine::ui::Label*, numero_paneles> array_textos_botones_abrir_paneles{};
  engine::Color color_boton_panel_activado = engine::Color::White();
  engine::Color color_boton_panel_desactivado = engine::Color(0.5f, 0.5f, 0.5f);
  engine::Color color_texto_boton_activado = engine::Color::Black();
  engine::Color color_texto_boton_desactivado = engine::Color::White();
  engine::AudioSource* sonido_boton = nullptr;  // "SonidoPulsacion" when not set

 private:
  void PintarPestana(int indice, bool activa);
};
