#pragma once
// The race's car-status panel: a summary of the user's car as it runs now. It shows the loss from
// poor maintenance, the saved setup of the four areas, the driving style and the compound on the
// car, and the resulting performance figures: top speed, acceleration, grip, braking and tyre wear,
// as signed percentages. The HUD opens it (pausing the race) and has it refresh each time.

#include <array>
#include <memory>
#include <string>

#include "engine/core/Component.hpp"
#include "game/ControlVehiculos/TiposCarrera.hpp"

namespace engine {
struct Sprite;
namespace ui {
class Image;
class Label;
}  // namespace ui
}  // namespace engine

class ControlCoche;
class Neumaticos;

class MenuEstadoCoche : public engine::Component {
 public:
  static constexpr int numero_areas_ajuste = 4;  // engine, transmission, suspension, aerodynamics
  // Speed points each driving style adds to top speed and acceleration (conservative .. push).
  static constexpr std::array<float, numero_tipos_conduccion> array_valor_velocidad_conduccion = {0.0f, 2.0f, 4.0f};
  // Speed points each compound adds (super soft .. full wet): the softer, the faster.
  static constexpr std::array<float, numero_tipos_neumatico> array_valor_velocidad_neumatico = {4.0f, 3.0f, 2.0f,
                                                                                                0.0f, 0.0f, 0.0f};
  // The wear rate is shown five times over, as a percentage.
  static constexpr float factor_desgaste_mostrado = 5.0f;

  // Takes the class, shows its car picture and, when not linked, the user's car and tyres.
  void Start() override;

  // Fills the whole panel from the stores and the user's car.
  void ActualizarEstado();

  // The maintenance label's text for a penalty of `reduccion` speed points: "OK" without loss,
  // else the loss as a percentage of twice the points, "-1.00 %" for a penalty of 0.5.
  static std::string TextoReduccionRendimiento(float reduccion);
  // A result as shown: two decimals and "%", with "+" in front when it is 0 or more.
  static std::string TextoValorResultante(float valor);

  int coche_seleccionado = 0;
  engine::ui::Image* icono_coche = nullptr;
  engine::ui::Image* icono_conduccion = nullptr;
  std::array<std::shared_ptr<engine::Sprite>, numero_tipos_conduccion> array_texturas_icono_conduccion{};
  engine::ui::Image* icono_neumatico = nullptr;
  std::array<std::shared_ptr<engine::Sprite>, numero_tipos_neumatico> array_texturas_icono_neumatico{};
  // Saved setting of engine, transmission, suspension, aerodynamics.
  std::array<engine::ui::Label*, numero_areas_ajuste> array_texto_ajustes_coche{};
  std::array<std::string, 3> texto_sets = {"SET 1", "SET 2", "SET 3"};
  engine::ui::Label* guitext_conduccion_seleccionada = nullptr;
  engine::ui::Label* guitext_neumatico_seleccionado = nullptr;
  engine::ui::Label* guitext_reduccion_rendimiento_mantenimiento = nullptr;

  ControlCoche* script_coche_player = nullptr;
  Neumaticos* script_neumaticos_player = nullptr;

  float valor_velocidad_conduccion_seleccionada = 0.0f;
  float valor_velocidad_neumatico_seleccionado = 0.0f;
  float valor_desgaste_neumatico_seleccionado = 0.0f;
  float valor_resultante_velocidad = 0.0f;
  float valor_resultante_aceleracion = 0.0f;
  float valor_resultante_agarre = 0.0f;
  float valor_resultante_frenada = 0.0f;
  float valor_resultante_desgaste_neumaticos = 0.0f;
  engine::ui::Label* guitext_valor_resultante_velocidad = nullptr;
  engine::ui::Label* guitext_valor_resultante_aceleracion = nullptr;
  engine::ui::Label* guitext_valor_resultante_agarre = nullptr;
  engine::ui::Label* guitext_valor_resultante_frenada = nullptr;
  engine::ui::Label* guitext_valor_resultante_desgaste_neumaticos = nullptr;

 private:
  void Iniciar();
  void VincularCochePlayer();
  bool iniciado_ = false;
};
