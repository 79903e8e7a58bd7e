#pragma once
// The garage's maintenance panel: the six maintained components of the class being played
// (engine, transmission, suspension, brakes, aerodynamics, electrical system), each a row of ten
// cells lit up to its state, with a repair button that raises the state one step for the repair
// price. Races wear the components; a worn car loses speed in the next race, and the panel shows
// that loss ("OK" when there is none). A repair is never refused for want of money: the team goes
// into debt rather than race a broken car.

#include <array>
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "game/Principales/DatosPersistentes/DatosCoches.hpp"

namespace engine {
class AudioSource;
class Object;
namespace ui {
class Image;
class Label;
}  // namespace ui
}  // namespace engine

class HUDDinero;
class LogicaIconoAlertaMantenimiento;

class MenuMantenimiento : public engine::Component {
 public:
  static constexpr int numero_componentes = DatosCoches::numero_componentes_mantenimiento;
  static constexpr int numero_celdas = DatosCoches::estado_mantenimiento_perfecto;  // one per state point

  using Celdas = std::array<engine::ui::Image*, numero_celdas>;

  // Takes the repair sound.
  void Awake() override;
  // Each time the panel shows: the repair price on every button, and its money display (the money
  // may have moved since).
  void OnEnable() override;
  // Takes the class and its car picture, collects the cells of the six groups, refreshes.
  void Start() override;

  // The repair button of component `indice_elemento`: one step, unless it is already perfect.
  void BotonRealizarReparacion(int indice_elemento);
  // The repair price on every repair button.
  void EstablecerTextoCosteBotones();
  // The loss label, the sixty cells and the maintenance alert.
  void ActualizarMenuMantenimiento();

  // The one road to a repaired step: a component below 10 gains a step and the money loses the
  // repair price, whatever it holds (it may go below zero). False (nothing changed) for a perfect
  // component.
  static bool RealizarReparacion(int indice_coche, int indice_elemento);

  int coche_seleccionado = 0;
  int coste_reparacion = DatosCoches::coste_reparacion_minimo;
  engine::ui::Label* guitext_valor_rendimiento_menu_mantenimiento = nullptr;
  engine::ui::Image* icono_coche = nullptr;
  // Each a scene object with ten child images, cell 0 first.
  engine::Object* grupo_celdas_motor = nullptr;
  engine::Object* grupo_celdas_transmision = nullptr;
  engine::Object* grupo_celdas_suspension = nullptr;
  engine::Object* grupo_celdas_frenos = nullptr;
  engine::Object* grupo_celdas_aerodinamica = nullptr;
  engine::Object* grupo_celdas_sistema_electrico = nullptr;
  Celdas array_celdas_motor{};
  Celdas array_celdas_transmision{};
  Celdas array_celdas_suspension{};
  Celdas array_celdas_frenos{};
  Celdas array_celdas_aerodinamica{};
  Celdas array_celdas_sistema_electrico{};
  std::array<engine::ui::Label*, numero_componentes> array_texto_botones_reparar{};
  engine::Color color_celda_activada = engine::Color::White();
  engine::Color color_celda_desactivada = engine::Color::White();
  engine::AudioSource* sonido_reparar = nullptr;
  HUDDinero* script_hud_dinero_barra_superior = nullptr;
  LogicaIconoAlertaMantenimiento* script_icono_mantenimiento = nullptr;

 private:
  void RecogerCeldas();
  void RecalcularCoste();

  std::array<engine::Object**, numero_componentes> grupos_ = {
      &grupo_celdas_motor,      &grupo_celdas_transmision,   &grupo_celdas_suspension,
      &grupo_celdas_frenos,     &grupo_celdas_aerodinamica,  &grupo_celdas_sistema_electrico};
  std::array<Celdas*, numero_componentes> celdas_ = {&array_celdas_motor,      &array_celdas_transmision,
                                                     &array_celdas_suspension, &array_celdas_frenos,
                                                     &array_celdas_aerodinamica, &array_celdas_sistema_electrico};
};
