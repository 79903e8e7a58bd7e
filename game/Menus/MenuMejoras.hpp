#pragma once
// The garage's upgrades panel: eight areas of the car (aerodynamics, engine, tyres, suspension,
// transmission, brakes, fuel, exhaust), twelve steps each, sold for money one step at a time. Each
// step makes the user's car faster from the next race on and each later repair dearer. One area
// is open at a time: its description, its icon and marker, its price on its buy button (or "MAX"
// once all twelve are bought) and its count "n/12"; the tabs show every area's count. A purchase
// moves the car-performance bars at once.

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

class BarrasEstadoCoche;
class HUDDinero;

class MenuMejoras : public engine::Component {
 public:
  static constexpr int numero_areas = DatosCoches::numero_areas_mejora;
  static constexpr int numero_pasos = DatosCoches::numero_pasos_mejora;
  inline static const std::string texto_maximo = "MAX";

  template <class T>
  using PorArea = std::array<T*, numero_areas>;

  // Finds the click and the purchase sound.
  void Awake() override;
  // Each time the panel shows: its money displays (the money may have moved since).
  void OnEnable() override;
  // Refreshes the money displays, opens area 0 and writes every count.
  void Start() override;

  // An area tab: opens area `indice_mejora`, with a click.
  void BotonActivarPanelCentral(int indice_mejora);
  // An area's buy button: buys its next step when the money reaches the price.
  void BotonComprarMejora(int indice_mejora);
  // Sum of the eight areas' counts of a class, 0-96.
  static int CalcularMejorasTotalesDesbloqueadas(int indice_coche);

  // The one road to a bought step, for the button, the scripted user and the tests alike: with
  // money at or above the price and the area not complete, charges the price and raises the area's
  // level and count together. False (nothing changed) otherwise.
  static bool ComprarMejora(int indice_coche, int indice_mejora);
  // The buy button's caption of an area: its next step's price ("1,000"), "MAX" when complete.
  static std::string TextoPrecioMejora(int indice_coche, int indice_mejora);
  // "n/12".
  static std::string TextoNivelMejora(int indice_coche, int indice_mejora);

  // Shows area `i`: its panel, icon, marker, price and buy button; the tabs coloured to match.
  void ActivarPanelMejora(int i);
  void ActualizarTextosPrecios();
  void ActualizarTextosNiveles();

  int coche_seleccionado = 0;
  PorArea<engine::ui::Image> array_iconos_mejoras{};
  PorArea<engine::Object> array_flechas_panel_activo{};
  PorArea<engine::ui::Label> array_textos_niveles_mejoras{};
  PorArea<engine::ui::Image> array_botones_activar_panel_central{};
  PorArea<engine::Object> array_botones_comprar{};
  PorArea<engine::ui::Label> array_textos_botones_mejora{};
  PorArea<engine::Object> array_paneles_centrales{};
  engine::Color color_boton_panel_activado = engine::Color::White();
  engine::Color color_boton_panel_desactivado = engine::Color::White();
  engine::ui::Label* guitext_texto_nivel_mejora_panel_central = nullptr;
  BarrasEstadoCoche* script_barras_estado_coche = nullptr;
  HUDDinero* script_hud_dinero_barra_superior = nullptr;
  HUDDinero* script_hud_dinero_menu_mejoras = nullptr;
  engine::AudioSource* sonido_boton = nullptr;
  engine::AudioSource* sonido_comprar_mejora = nullptr;
  int indice_panel_activo = 0;

 private:
  void ActualizarHUDDinero();
};
