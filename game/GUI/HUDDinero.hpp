#pragma once
// The money display of every screen that spends or earns money: the stored money with thousands
// separators, in red while the team is in debt. After a purchase or an income it plays the
// cash-register animation: the figure jumps to three times its size and shrinks back at `smooth`
// points a second, and the till rings once (the scene's "SonidoContratar") as it settles.

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"

namespace engine {
class AudioSource;
namespace ui {
class Label;
}
}  // namespace engine

class HUDDinero : public engine::Component {
 public:
  inline static const char* const nombre_sonido_cajero = "SonidoContratar";
  static constexpr int factor_inicio_animacion = 3;  // the animation starts at this × the final size

  void Awake() override;
  void Start() override;
  void Update() override;

  // Shows the stored money; with `animado` the cash-register animation starts again from three
  // times the size.
  void ActualizarHUDDinero(bool animado);

  engine::ui::Label* guitext_dinero = nullptr;  // its own object's label when not set
  engine::Color color_normal = engine::Color::White();
  engine::Color color_numeros_rojos = engine::Color(1.0f, 0.0f, 0.0f);
  int size_fuente_definitiva = 0;  // read from the label before the first frame
  float smooth = 120.0f;           // font-size points per second
  engine::AudioSource* sonido_cajero = nullptr;
  bool iniciar_progresion = false;
  float aux = 0.0f;

 private:
  void MostrarDinero();
};
