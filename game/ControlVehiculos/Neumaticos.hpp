#pragma once
// The tyres of one car. Their condition (a percentage) falls while the car runs, at a wear rate
// set by the compound, the driving style, the car class, the car setup, the driver and, for rain
// compounds, whether the track was dry when the set was fitted. The condition acts on the car's
// speed only through the thresholds of the target speed (below 20 % and below 5 %) and of
// drafting, and it is what makes pit stops necessary; a stop fits a new set.
//
// Every car carries one. The rate is recomputed only when something changes it (a new set, a new
// setup, a new driving style), never because the track later dries or gets wet.

#include <array>
#include <memory>
#include <string>

#include "engine/core/Component.hpp"
#include "game/ControlVehiculos/TiposCarrera.hpp"

namespace engine {
struct Sprite;
}

class ControlCoche;

class Neumaticos : public engine::Component {
 public:
  static constexpr float estado_neumaticos_nuevos = 100.0f;  // percent
  static constexpr float minimo_valor_desgaste_neumaticos_defecto = 0.2f;
  static constexpr float maximo_coeficiente_desgaste = 10.0f;  // highest rate the car-status screen shows
  // The wear rate is in percent points per 5 s: a frame costs rate x frame time x 0.2.
  static constexpr float factor_desgaste_por_segundo = 0.2f;
  // Every car's tyres wear a little differently: an offset drawn once, within ±0.1.
  static constexpr float modificador_carrera_desgaste_maximo = 0.1f;
  static constexpr int clase_alta_velocidad = 2;  // HIGH SPEED
  static constexpr float desgaste_extra_alta_velocidad = 0.2f;
  static constexpr float factor_desgaste_entrenamiento = 0.5f;  // training runs are gentler on tyres
  // A driver's tyre-wear skill (0-100) takes skill / 1000 off the rate.
  static constexpr float factor_habilidad_piloto_desgaste = 1.0f / 1000.0f;
  static constexpr int habilidad_desgaste_neumaticos = 2;  // the driver's skill index for tyre wear

  // Base rate by compound (TipoNeumatico) and driving style (TipoConduccion).
  static constexpr std::array<std::array<float, numero_tipos_conduccion>, numero_tipos_neumatico> array_desgaste_base =
      {{
          {1.8f, 1.9f, 2.0f},  // super_blandos
          {1.6f, 1.7f, 1.8f},  // blandos
          {1.4f, 1.5f, 1.6f},  // medios
          {1.2f, 1.3f, 1.4f},  // duros
          {1.2f, 1.3f, 1.4f},  // lluvia_intermedios
          {1.2f, 1.3f, 1.4f},  // lluvia_extrema
      }};
  // Rain compounds fitted on a dry track overheat and wear faster.
  static constexpr std::array<float, numero_tipos_neumatico> array_desgaste_extra_pista_seca = {0.0f, 0.0f, 0.0f,
                                                                                                0.0f, 0.5f, 1.0f};

  // Draws the car's wear offset; finds the car when not linked; takes the user's driver, style and
  // class when the car is the user's ("Player").
  void Awake() override;
  // A computer car takes its driving style from its controller; then the rate is computed.
  void Start() override;
  // Wears the tyres while the race runs and the car is not standing in its box.
  void Update() override;

  float GetEstadoNeumaticos() const { return estado_neumaticos; }
  TipoNeumatico GetNeumaticosMontados() const { return neumaticos_montados; }
  // Fits compound `indice_neumatico` (0-5; any other value is ignored). Neither the condition nor
  // the rate change: a pit stop restores and recomputes them.
  void SetNeumaticosMontados(int indice_neumatico);
  void RestaurarEstadoNeumaticos() { estado_neumaticos = estado_neumaticos_nuevos; }
  void RecalcularParametrosNeumaticos();
  // The rate as the car-status screen shows it, within the lowest rate .. 10.
  float GetCoeficienteDesgasteNeumaticos() const;
  // The name of the fitted compound in the current language.
  std::string GetNombreNeumaticos() const;
  // The HUD picture of the fitted compound.
  const std::shared_ptr<engine::Sprite>& GetTexturaNeumaticosMontadosIA() const;

  // Base rate of a compound driven in a style on a dry or wet track; a style outside the
  // enumeration has base 0 (a rain compound still gets its dry-track extra), a compound outside it
  // wears nothing.
  static float DesgasteBase(int neumatico, int conduccion, bool pista_seca);
  // One frame of wear: the rate is raised to the lowest rate first.
  void Desgastar(float delta_segundos);

  TipoNeumatico neumaticos_montados = TipoNeumatico::super_blandos;
  float estado_neumaticos = estado_neumaticos_nuevos;
  float desgaste_neumaticos = 0.0f;
  float minimo_valor_desgaste_neumaticos = minimo_valor_desgaste_neumaticos_defecto;
  float modificador_carrera_desgaste = 0.0f;
  float parametro_habilidad_piloto_desgaste = 0.0f;
  int conduccion_seleccionada = static_cast<int>(TipoConduccion::equilibrado);  // TipoConduccion
  bool es_player = false;
  int coche_seleccionado = 0;            // set on the user's car only
  ControlCoche* script_coche = nullptr;  // the car (scene; its own controller when not linked)
  // One picture per compound for the HUD (scene).
  std::array<std::shared_ptr<engine::Sprite>, numero_tipos_neumatico> array_texturas_neumaticos_hud_ia{};

 private:
  bool CocheEnMarcha() const;
};
